// Texts of menu items from a section of the language file. Command items are keyed by their
// command number. Popup items (numbered 0, 1, 2 ... over the whole menu in walk order, a
// popup before its submenu) are keyed by one of two schemes:
// - Walk keys (context menus): as many "|" as menus walked so far, then the numbers of the
//   popups met so far at this level, each appended ("|0", "||1", "|02").
// - Depth keys (the shared menu): as many "|" as the popup's nesting level, then its number
//   ("|0", "||1", "|2").
// An empty value keeps the item's text.
#pragma once

#include <QList>
#include <QString>

class CIniFile;
class QAction;

class MenuTranslation
{
public:
    enum class Keys
    {
        Walk,
        Depth
    };

    MenuTranslation(CIniFile &file, QString section, Keys keys);

    // Translates the items of one menu (a menu bar's or a popup's actions) and their submenus.
    void translate(const QList<QAction *> &items);

private:
    void translateLevel(const QList<QAction *> &items, int depth);
    QString value(const QString &key);

    CIniFile &m_file;
    QString m_section;
    Keys m_keys;
    int m_walkCount = 0;
    int m_popupCount = 0;
    QList<QAction *> m_root;
};
