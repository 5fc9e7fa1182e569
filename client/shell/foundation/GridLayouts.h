#pragma once

#include <QString>

class QTableView;
class QWidget;
class TSysMgr;

// Each user's layout of each grid in a file of its own:
// <program folder>/Layout/<user code>/<form name><view name>.ini, with a section
// "[Main]", the view's section "[form.view: QTableView]" (sort column and order) and one
// section per column "[form.view/column: Column]" (Position, Width, Visible).
class GridLayouts
{
public:
    GridLayouts(const QString &programFolder, const QString &userCode, TSysMgr &sysMgr);

    QString filePath(const QWidget *form, const QTableView *view) const;

    // Drops the sections of columns the view no longer has, then applies the file.
    // A missing file leaves the designed layout.
    void DoRestore(const QWidget *form, QTableView *view) const;
    // Writes the view's layout anew and shows catalogue text 45 as a toast; false, after
    // an error box with catalogue text 57, when the folder cannot be made.
    bool DoStore(const QWidget *form, const QTableView *view) const;

    static QString columnName(const QTableView *view, int logicalIndex);

private:
    QString programFolder_;
    QString userCode_;
    TSysMgr &sysMgr_;
};
