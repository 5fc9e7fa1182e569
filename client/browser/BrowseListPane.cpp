#include "BrowseListPane.h"

#include "BrowseCardDelegate.h"
#include "BrowseGroupModel.h"
#include "BrowseTableModel.h"
#include "BusyScope.h"
#include "ClientDataSet.h"
#include "ClientDataSetModel.h"
#include "GridFilterHeader.h"
#include "GridFilterModel.h"

#include <QHeaderView>
#include <QListView>
#include <QTreeView>

#include <algorithm>

BrowseListPane::BrowseListPane(const QString &gridName, ClientDataSet &dataSet, bool fileCalcFields,
                               QList<CardColumnMask::Row> cardRows, const QString &pictureField,
                               QWidget *parent)
    : QStackedWidget(parent), m_dataSet(dataSet), m_source(new ClientDataSetModel(&dataSet, this)),
      m_model(new BrowseTableModel(fileCalcFields, this)), m_groups(new BrowseGroupModel(this)),
      m_filter(new GridFilterModel(this)), m_table(new QTreeView(this)), m_cards(new QListView(this)),
      m_delegate(new BrowseCardDelegate(std::move(cardRows), pictureField, this))
{
    setObjectName(gridName);
    m_model->setSourceModel(m_source);
    m_groups->setSourceModel(m_model);
    m_filter->setRecursiveFilteringEnabled(true);
    m_filter->setSourceModel(m_groups);

    m_table->setObjectName(gridName + QStringLiteral("DBTableView1"));
    m_table->setHeader(new GridFilterHeader(m_table));
    m_table->header()->setSectionsMovable(true);
    m_table->setModel(m_filter);
    m_table->setRootIsDecorated(false);
    m_table->setUniformRowHeights(true);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    addWidget(m_table);

    m_cards->setObjectName(gridName + QStringLiteral("DBCardView1"));
    m_cards->setViewMode(QListView::IconMode);
    m_cards->setResizeMode(QListView::Adjust);
    m_cards->setMovement(QListView::Static);
    m_cards->setUniformItemSizes(true);
    m_cards->setSpacing(4);
    m_cards->setModel(m_model);
    m_cards->setItemDelegate(m_delegate);
    m_cards->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_cards->setSelectionMode(QAbstractItemView::ExtendedSelection);
    addWidget(m_cards);

    connect(&m_dataSet, &ClientDataSet::currentChanged, this, &BrowseListPane::followCursor);
    connect(&m_dataSet, &ClientDataSet::reset, this, [this] { followCursor(m_dataSet.recNo()); });
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { currentViewRowChanged(current); });
    connect(m_cards->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { currentViewRowChanged(current); });
    connect(m_table, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (m_groups->sourceRow(m_filter->mapToSource(index)) >= 0)
            emit rowDoubleClicked();
    });
    connect(m_cards, &QAbstractItemView::doubleClicked, this, [this] { emit rowDoubleClicked(); });
    // The models reset the views' selection models on a reset; the cursor is shown again.
    connect(m_filter, &QAbstractItemModel::modelReset, this, [this] { followCursor(m_dataSet.recNo()); });
}

void BrowseListPane::setCardView(bool on)
{
    setCurrentWidget(on ? static_cast<QWidget *>(m_cards) : m_table);
}

bool BrowseListPane::isCardView() const
{
    return currentWidget() == m_cards;
}

QWidget *BrowseListPane::activeView() const
{
    return currentWidget();
}

QList<int> BrowseListPane::selectedRows() const
{
    QList<int> rows;
    if (isCardView()) {
        for (const QModelIndex &index : m_cards->selectionModel()->selectedIndexes())
            rows << index.row();
    } else {
        for (const QModelIndex &index : m_table->selectionModel()->selectedRows()) {
            const int row = m_groups->sourceRow(m_filter->mapToSource(index));
            if (row >= 0)
                rows << row;
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void BrowseListPane::currentViewRowChanged(const QModelIndex &current)
{
    if (m_moving || !current.isValid())
        return;
    const int row =
        current.model() == m_model ? current.row() : m_groups->sourceRow(m_filter->mapToSource(current));
    if (row >= 0 && row != m_dataSet.recNo()) {
        BusyScope busy(m_moving);
        m_dataSet.moveTo(row);
    }
}

void BrowseListPane::followCursor(int row)
{
    if (m_moving)
        return;
    BusyScope busy(m_moving);
    if (row < 0 || row >= m_model->rowCount()) {
        m_table->selectionModel()->clearCurrentIndex();
        m_cards->selectionModel()->clearCurrentIndex();
        return;
    }
    const QModelIndex tableIndex = m_filter->mapFromSource(m_groups->mapFromSource(m_model->index(row, 0)));
    if (tableIndex.isValid()) {
        if (tableIndex.parent().isValid())
            m_table->expand(tableIndex.parent());
        m_table->selectionModel()->setCurrentIndex(tableIndex, QItemSelectionModel::ClearAndSelect |
                                                                   QItemSelectionModel::Rows);
    }
    m_cards->selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

void BrowseListPane::groupBy(const QString &column)
{
    const int index = column.isEmpty() ? -1 : m_model->columnOf(column);
    m_groups->setGroupColumn(index);
    m_table->setRootIsDecorated(index >= 0);
    hideColumns({QStringLiteral("cGroup1"), QStringLiteral("cGroup2")});
    if (index >= 0 && m_groups->groupCount() > 0) {
        const QModelIndex first = m_filter->mapFromSource(m_groups->index(0, 0));
        m_table->expand(first);
        const int row = m_groups->sourceRow(m_groups->index(0, 0, m_groups->index(0, 0)));
        if (row >= 0)
            m_dataSet.moveTo(row);
    }
    followCursor(m_dataSet.recNo());
}

void BrowseListPane::hideColumns(const QStringList &names)
{
    for (const QString &name : names) {
        const int column = m_model->columnOf(name);
        if (column >= 0)
            m_table->setColumnHidden(column, true);
    }
}

void BrowseListPane::setCardMask(int mask)
{
    m_delegate->setMask(mask);
    m_cards->reset();
    m_cards->doItemsLayout();
}
