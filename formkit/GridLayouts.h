#pragma once

#include <QString>
#include <functional>

class QTableView;
class QWidget;

// Each user's layout of each grid in a file of its own:
// <program folder>/Layout/<user code>/<form name><view name>.ini, with a section
// "[Main]", the view's section "[form.view: QTableView]" (sort column and order) and one
// section per column "[form.view/column: Column]" (Position, Width, Visible).
class GridLayouts
{
public:
    using Show = std::function<void(const QString &text)>;
    // What a store tells the user: the text of a stored layout and of a folder or file that
    // cannot be written, and how each is shown (a toast, an error box).
    struct Messages
    {
        QString stored;
        QString notWritten;
        Show success;
        Show error;
    };

    GridLayouts(const QString &programFolder, const QString &userCode, Messages messages);

    QString filePath(const QWidget *form, const QTableView *view) const;

    // Drops the sections of columns the view no longer has, then applies the file.
    // A missing file leaves the designed layout.
    void DoRestore(const QWidget *form, QTableView *view) const;
    // Writes the view's layout anew and shows the stored text; false, after the error
    // with the not-written text, when the folder or file cannot be written.
    bool DoStore(const QWidget *form, const QTableView *view) const;

    static QString columnName(const QTableView *view, int logicalIndex);

private:
    QString programFolder_;
    QString userCode_;
    Messages messages_;
};
