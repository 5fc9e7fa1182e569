// A report list: rows of texts under headed columns, whole rows selected. The columns are set
// by one text of "heading,width;" pairs; a column of width 0 is hidden and can hold a key.
#pragma once

#include <QStringList>
#include <QTreeWidget>

class CReportCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CReportCtrl(QWidget *parent = nullptr);

    // Replaces the columns: "heading,width;heading,width;..."; false (columns unchanged) when
    // a pair has no heading or no width of 0 or more.
    bool SetColumnHeader(const QString &headings);
    // Appends a row; missing texts stay empty. The row's index.
    int InsertItem(const QStringList &texts);
    // The text of a cell; empty outside the rows and columns.
    QString GetItemText(int row, int column) const;
    int GetItemCount() const { return topLevelItemCount(); }
    // The first selected row in list order; -1 when none is selected.
    int GetFirstSelectedItem() const;
    // False when there is no such row.
    bool DeleteItem(int row);
    void DeleteAllItems() { clear(); }
};
