#pragma once

#include "BrowseTableModel.h"
#include "CardColumnMask.h"
#include "GridCells.h"

#include <QRect>
#include <QStackedWidget>
#include <QStringList>

#include <optional>

class BrowseCardDelegate;
class BrowseGroupModel;
class ClientDataSet;
class ClientDataSetModel;
class GridFilterModel;
class QAbstractItemView;
class QListView;
class QTreeView;

// One list of the data browser: a table view (with filter row and one level of grouping)
// and a card view over the same data set; both follow the data set's cursor and move it.
class BrowseListPane final : public QStackedWidget
{
    Q_OBJECT
public:
    BrowseListPane(const QString &gridName, ClientDataSet &dataSet, BrowseTableModel::Calculated calculated,
                   QList<CardColumnMask::Row> cardRows, const QString &pictureField,
                   QWidget *parent = nullptr);

    ClientDataSet &dataSet() const { return m_dataSet; }
    QTreeView *tableView() const { return m_table; }
    QListView *cardView() const { return m_cards; }
    BrowseTableModel *tableModel() const { return m_model; }
    BrowseGroupModel *groupModel() const { return m_groups; }
    BrowseCardDelegate *cardDelegate() const { return m_delegate; }

    void setCardView(bool on);
    bool isCardView() const;
    // Groups by the column of that name, expands the first group and makes its first row
    // current; an empty name ungroups. The grouping columns are hidden either way.
    void groupBy(const QString &column);
    void hideColumns(const QStringList &names);
    // The table columns and card rows of these fields shown or hidden.
    void showFields(const QStringList &names, bool shown);
    void setCardMask(int mask);
    // The field whose bytes the cards show as their picture.
    void setCardPicture(const QString &field);
    // The view shown.
    QWidget *activeView() const;
    // The data set's rows selected in the view shown, in ascending order.
    QList<int> selectedRows() const;
    // The table shows the columns of these fields first, in this order.
    void setLeadingColumns(const QStringList &names);
    // The table shows only the columns of these fields, less those the card mask hides of
    // its rows and those hidden through showFields; an empty list shows every column.
    void setShownColumns(const QStringList &names);
    bool isColumnShown(const QString &name) const;
    // The screen rectangles of the table's visible cells of these columns, each named
    // gridName/<the row's keyField>/<column>.
    QList<std::pair<QString, QRect>> visibleCells(const QString &keyField, const QStringList &columns) const;
    // The screen rectangles of the visible cards that show a thumbnail, each named
    // gridName/<the row's keyField>/<the picture field>.
    QList<std::pair<QString, QRect>> visibleCards(const QString &keyField) const;

    // Clickable cells of the list: captions of their table columns, hints and the hand
    // cursor; ownerField names the card's owner in picture hints.
    void setClickableCells(GridCells::List list, const QString &ownerField);
    // The name of the cell at pos of the table's or the cards' viewport: its column's field
    // or card row's field; empty outside the rows.
    QString cellNameAt(const QAbstractItemView *view, const QPoint &pos) const;

signals:
    // A data row's cell, by its column's or card row's name.
    void cellClicked(const QString &name);
    void cellDoubleClicked(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int dataRowOf(const QModelIndex &index) const;
    void placeLeadingColumns();
    void applyColumnVisibility();
    void emitForCell(const QAbstractItemView *view, const QModelIndex &index, bool doubleClick);
    GridCells::Hint hintAt(const QAbstractItemView *view, const QPoint &pos) const;

    void followCursor(int row);
    void currentViewRowChanged(const QModelIndex &current);

    ClientDataSet &m_dataSet;
    ClientDataSetModel *m_source;
    BrowseTableModel *m_model;
    BrowseGroupModel *m_groups;
    GridFilterModel *m_filter;
    QTreeView *m_table;
    QListView *m_cards;
    BrowseCardDelegate *m_delegate;
    std::optional<GridCells::List> m_cells;
    QString m_ownerField;
    QStringList m_leading;
    QStringList m_hiddenFields;
    QStringList m_shownColumns;
    bool m_moving = false;
};
