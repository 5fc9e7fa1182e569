#pragma once

#include "CardColumnMask.h"

#include <QStackedWidget>

class BrowseCardDelegate;
class BrowseGroupModel;
class BrowseTableModel;
class ClientDataSet;
class ClientDataSetModel;
class GridFilterModel;
class QListView;
class QTreeView;

// One list of the data browser: a table view (with filter row and one level of grouping)
// and a card view over the same data set; both follow the data set's cursor and move it.
class BrowseListPane final : public QStackedWidget
{
    Q_OBJECT
public:
    BrowseListPane(const QString &gridName, ClientDataSet &dataSet, bool fileCalcFields,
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
    void setCardMask(int mask);
    // The view shown.
    QWidget *activeView() const;
    // The data set's rows selected in the view shown, in ascending order.
    QList<int> selectedRows() const;

signals:
    void rowDoubleClicked();

private:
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
    bool m_moving = false;
};
