#pragma once

#include "SheetLayout.h"

#include <QWidget>

class ClientDataSet;
class QMenu;
class QVBoxLayout;

// The sheet detail layout: the fields of the data set's current sheet as labelled values
// in groups, arranged by a SheetLayout arrangement that the user may change, save, read
// back and reset to the arrangement the window was shown with.
class SheetLayoutControl final : public QWidget
{
    Q_OBJECT
public:
    explicit SheetLayoutControl(ClientDataSet &sheet, QWidget *parent = nullptr);

    // The program folder and the form's class name that name the two layout files.
    void setLayoutFiles(const QString &programFolder, const QString &formClass);
    const QList<SheetLayout::Item> &arrangement() const { return m_items; }
    void setArrangement(const QList<SheetLayout::Item> &items);
    // The shown text of a field's value; empty when the field is not shown.
    QString shownValue(const QString &field) const;

    // The window shows: the saved arrangement when there is one, then the arrangement as it
    // stands into the reset file. False (after the warning) when the folder cannot be made.
    bool ApplyAtShow();

    QMenu *Pop_TemplatePic;
    void N_LayoutSetClick();
    void N_LayoutSaveClick();
    void N_LayoutReadClick();
    void N_LayoutResetClick();

private:
    bool ensureFolder();
    void readFrom(const QString &path);
    void rebuild();
    void showRow();

    ClientDataSet &m_sheet;
    QList<SheetLayout::Item> m_items;
    QVBoxLayout *m_groups;
    QString m_programFolder;
    QString m_formClass;
};
