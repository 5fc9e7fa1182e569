#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class IniFile;
namespace qelvo::ado {
class Connection;
}
class QObject;
class QTableView;
class QWidget;

// Per-form language files: one settings file per form class in the language folder,
// with the sections FormCaption, ConTrol, ConTrolHint and Confirmation. The built-in
// texts of the widgets are the fallback; in export mode every built-in text is written
// first, so the files end up complete.
class FormLanguage
{
public:
    // Called for every grid of a form (layout restore and header menu).
    using GridHook = std::function<void(QWidget *form, QTableView *grid)>;

    // Without a folder nothing is read or written: the built-in texts stay.
    FormLanguage() = default;
    FormLanguage(const QString &folder, bool exportMode);

    QString folder() const { return folder_; }
    bool exportMode() const { return exportMode_; }
    QString filePath(const QString &className) const;

    void setGridHook(GridHook hook) { gridHook_ = std::move(hook); }
    // The connections that data sets of the forms in bindsQueries() get by their tag:
    // 0 the main catalog's, 1 the picture catalog's; other tags stay unbound.
    void setConnections(qelvo::ado::Connection *main, qelvo::ado::Connection *picture)
    {
        mainConnection_ = main;
        pictureConnection_ = picture;
    }

    // Applies the form's file to its caption and every named child object.
    void CreateFormEvent(QWidget *form) const;
    // The login window's own reduced rule: the caption and the texts of labels, buttons,
    // check boxes and group boxes only.
    void CreateLoginFormEvent(QWidget *form) const;
    // Overlays the form's numbered messages 0 to count - 1 (section Confirmation,
    // keys "Ary_Txt" + number); texts holds the built-in texts on entry.
    void SetLanguagestr(QStringList &texts, int count, const QString &className) const;

    // Whether queries of the form (by object or class name) are bound by CreateFormEvent.
    static bool bindsQueries(const QWidget *form);

private:
    QString text(IniFile &file, const QString &section, const QString &key, const QString &current) const;
    void applyToForm(QWidget *form, bool captionsOnly) const;
    // Labels, group boxes and buttons; false for other objects.
    bool applyCaption(IniFile &file, QObject *object) const;
    void applyTo(IniFile &file, QWidget *form, QObject *object) const;
    void applyToGrid(IniFile &file, QTableView *grid) const;

    QString folder_;
    bool exportMode_ = false;
    GridHook gridHook_;
    qelvo::ado::Connection *mainConnection_ = nullptr;
    qelvo::ado::Connection *pictureConnection_ = nullptr;
};
