// A report list: rows of texts under headed columns, whole rows selected. The columns are set
// by one text of "heading,width;" pairs; a column of width 0 is hidden and can hold a key.
#pragma once

#include <QPoint>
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

    // The operations under the names the material lists use.
    bool SetHeadings(const QString &headings) { return SetColumnHeader(headings); }
    void ClrMatAllItems() { clear(); }
    QString GetColAndRowData(int row, int column) const { return GetItemText(row, column); }
    // Check boxes in the first column of every row, unchecked when a row is added.
    void SetCheckboxes(bool on);
    bool GetCheck(int row) const;
    void CheckItem(int row, bool checked = true);
    void UnCheckAllItems();
    void ShowColumn(int column, bool show) { setColumnHidden(column, !show); }
    // Sorting by a click on a heading.
    void SetIsSort(bool on);
    void SetItemHeight(int pixels);
    void SelectItem(int row);
    void UnSelectAllItems() { clearSelection(); }
    // The row under a viewport point, -1 for none; onCheckBox tells whether the point lies on
    // the row's check box.
    int HitTestRow(const QPoint &point, bool *onCheckBox = nullptr) const;

private:
    bool m_bCheckboxes = false;
    int m_nItemHeight = 0;
};
