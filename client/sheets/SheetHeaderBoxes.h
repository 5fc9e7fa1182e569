#pragma once

#include "SheetLayout.h"

#include <QHash>
#include <QWidget>

class ClientDataSet;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// The sheet editor's header fields (LayoutControl_Helper): one typed box per field of the
// open JqTemplete row in its group, the collapsible group "更多..." below the others. The
// boxes change their field only while the row is in insert or edit state. The arrangement
// is kept in two layout files (saved and as designed) and changed with the layout menu.
class SheetHeaderBoxes final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString MoreGroup = QStringLiteral("更多...");

    explicit SheetHeaderBoxes(ClientDataSet &sheet, QWidget *parent = nullptr);

    // The arrangement as designed.
    static const QList<SheetLayout::Item> &designed();
    // Date boxes take digits, Backspace and Enter only.
    static bool isDateField(const QString &field);
    // The fixed list of a field picked from a drop-down (stored value, caption); empty for the
    // typed fields.
    static QList<std::pair<QString, QString>> valueList(const QString &field);
    // A value of the field's list chosen: stored while the row is edited, its caption shown.
    void pickValue(const QString &field, const QString &stored);
    // The drop-down of a listed field, opened by its box's arrow while the row is edited.
    QMenu *valueMenu(const QString &field) const { return m_valueMenus.value(field); }

    QLineEdit *box(const QString &field) const { return m_boxes.value(field); }
    // Number boxes keep whatever is typed; a save first asks for the first one whose text
    // is not a number, and refuses with its message.
    QLineEdit *boxNotANumber() const;
    QString notANumberMessage(const QLineEdit *box) const;
    const QList<SheetLayout::Item> &arrangement() const { return m_items; }
    void setArrangement(const QList<SheetLayout::Item> &items);
    QString layoutFile() const;
    QString defaultLayoutFile() const;

    // The program folder and form class that name the layout files.
    void setLayoutFiles(const QString &programFolder, const QString &formClass);
    // At show: the folder is made, the layout as designed goes into the default file, then
    // the saved file is read (or made from the default one).
    void ApplyAtShow();

    bool moreExpanded() const { return m_moreExpanded; }
    void setMoreExpanded(bool expanded);
    QPushButton *moreCaption() const { return m_moreCaption; }

    QMenu *PopupMenu2;
    void N_LayoutSetClick();
    void N_LayoutSaveClick();
    void N_LayoutReadClick();
    void N_LayoutResetClick();

signals:
    // The "更多..." group opened or closed.
    void moreToggled(bool expanded);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *makeBox(const SheetLayout::Item &item);
    void rebuild();
    void showRow();
    void writeField(const QString &field, const QString &text);
    bool editable(const QString &field) const;

    ClientDataSet &m_sheet;
    QList<SheetLayout::Item> m_items;
    QHash<QString, QLineEdit *> m_boxes;
    QHash<QString, QLabel *> m_captions;
    QHash<QString, QMenu *> m_valueMenus;
    QGridLayout *m_grid;
    QWidget *m_more;
    QGridLayout *m_moreGrid;
    QPushButton *m_moreCaption;
    QString m_programFolder;
    QString m_formClass;
    QString m_typedField;
    bool m_moreExpanded = false;
    bool m_showing = false;
};
