/*
 * Presents a flat source model either unchanged or as a two-level tree of groups and their rows.
 * The groups come from one pass over the source and are kept in tables that translate rows in both
 * directions; data and flags of list rows go through that translation. A change of the source's
 * structure, or of a value in the grouping column, rebuilds the tables inside a model reset, so
 * indexes taken before it no longer hold. An index carries no pointer: its internal id is 0 for a
 * top row and the group's number plus one for a child.
 */
#include "BrowseGroupModel.h"

#include <QMap>

BrowseGroupModel::BrowseGroupModel(QObject *parent) : QAbstractItemModel(parent) {}

void BrowseGroupModel::setSourceModel(QAbstractItemModel *source)
{
    beginResetModel();
    // Without this the former list would go on triggering rebuilds.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source) {
        const auto regroup = [this] {
            beginResetModel();
            rebuild();
            endResetModel();
        };
        // An insertion or removal shifts the numbers of the rows after it, and the tables hold row
        // numbers, so they are rebuilt instead of patched.
        const auto structural = [regroup](const QModelIndex &, int, int) { regroup(); };
        connect(m_source, &QAbstractItemModel::modelReset, this, regroup);
        connect(m_source, &QAbstractItemModel::layoutChanged, this, regroup);
        connect(m_source, &QAbstractItemModel::rowsInserted, this, structural);
        connect(m_source, &QAbstractItemModel::rowsRemoved, this, structural);
        connect(m_source, &QAbstractItemModel::columnsInserted, this, structural);
        connect(m_source, &QAbstractItemModel::columnsRemoved, this, structural);
        connect(m_source, &QAbstractItemModel::dataChanged, this, &BrowseGroupModel::sourceDataChanged);
        connect(m_source, &QAbstractItemModel::headerDataChanged, this,
                &QAbstractItemModel::headerDataChanged);
    }
    rebuild();
    endResetModel();
}

void BrowseGroupModel::setGroupColumn(int column)
{
    beginResetModel();
    m_groupColumn = column;
    rebuild();
    endResetModel();
}

// Must run between beginResetModel and endResetModel. Grouping values B, A, B give group A with
// row 1 and group B with rows 0 and 2; m_groupOfRow is then 1, 0, 1 and m_positionOfRow 0, 0, 1.
void BrowseGroupModel::rebuild()
{
    m_groups.clear();
    m_groupOfRow.clear();
    m_positionOfRow.clear();
    // A grouping column past the last one leaves no groups while grouped() still holds, so the
    // model then shows no rows.
    if (!m_source || !grouped() || m_groupColumn >= m_source->columnCount())
        return;
    // The map's keys sort by QString's case-sensitive comparison, so "a" and "A" are separate
    // groups.
    QMap<QString, QList<int>> byValue;
    const int rows = m_source->rowCount();
    for (int row = 0; row < rows; ++row)
        byValue[m_source->index(row, m_groupColumn).data().toString()] << row;
    m_groupOfRow.resize(rows);
    m_positionOfRow.resize(rows);
    for (auto it = byValue.cbegin(); it != byValue.cend(); ++it) {
        for (int position = 0; position < it.value().size(); ++position) {
            m_groupOfRow[it.value().at(position)] = int(m_groups.size());
            m_positionOfRow[it.value().at(position)] = position;
        }
        m_groups << Group{it.key(), it.value()};
    }
}

int BrowseGroupModel::sourceRow(const QModelIndex &index) const
{
    if (!index.isValid() || !m_source)
        return -1;
    if (!grouped())
        return index.row();
    if (index.internalId() == GroupRow)
        return -1;
    return m_groups.value(int(index.internalId()) - 1).rows.value(index.row(), -1);
}

QModelIndex BrowseGroupModel::mapToSource(const QModelIndex &index) const
{
    const int row = sourceRow(index);
    return row < 0 ? QModelIndex() : m_source->index(row, index.column());
}

QModelIndex BrowseGroupModel::mapFromSource(const QModelIndex &source) const
{
    if (!source.isValid() || source.model() != m_source)
        return {};
    if (!grouped())
        return createIndex(source.row(), source.column(), GroupRow);
    // A list row that the last rebuild did not see has no place in a group.
    const int row = source.row();
    if (row >= m_groupOfRow.size())
        return {};
    // In the example at rebuild, list row 2 becomes row 1 under the second group, with internal id
    // 2.
    return createIndex(m_positionOfRow.at(row), source.column(), quintptr(m_groupOfRow.at(row) + 1));
}

QModelIndex BrowseGroupModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!m_source || row < 0 || column < 0 || column >= columnCount())
        return {};
    if (!grouped())
        return parent.isValid() || row >= m_source->rowCount() ? QModelIndex()
                                                               : createIndex(row, column, GroupRow);
    if (!parent.isValid())
        return row < m_groups.size() ? createIndex(row, column, GroupRow) : QModelIndex();
    if (parent.internalId() != GroupRow || parent.row() >= m_groups.size() ||
        row >= m_groups.at(parent.row()).rows.size())
        return {};
    return createIndex(row, column, quintptr(parent.row() + 1));
}

QModelIndex BrowseGroupModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || !grouped() || child.internalId() == GroupRow)
        return {};
    // A parent index is made in column 0, the column for which rowCount reports children.
    return createIndex(int(child.internalId()) - 1, 0, GroupRow);
}

int BrowseGroupModel::rowCount(const QModelIndex &parent) const
{
    if (!m_source)
        return 0;
    if (!grouped())
        return parent.isValid() ? 0 : m_source->rowCount();
    if (!parent.isValid())
        return int(m_groups.size());
    if (parent.internalId() != GroupRow || parent.column() != 0)
        return 0;
    return int(m_groups.value(parent.row()).rows.size());
}

int BrowseGroupModel::columnCount(const QModelIndex &) const
{
    return m_source ? m_source->columnCount() : 0;
}

QVariant BrowseGroupModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (grouped() && index.internalId() == GroupRow) {
        if (index.column() != m_labelColumn || role != Qt::DisplayRole)
            return {};
        const Group &group = m_groups.at(index.row());
        return QStringLiteral("%1 (%2)").arg(group.value).arg(group.rows.size());
    }
    return mapToSource(index).data(role);
}

QVariant BrowseGroupModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_source ? m_source->headerData(section, orientation, role) : QVariant();
}

Qt::ItemFlags BrowseGroupModel::flags(const QModelIndex &index) const
{
    // Group rows can be expanded but not selected.
    if (grouped() && index.isValid() && index.internalId() == GroupRow)
        return Qt::ItemIsEnabled;
    const QModelIndex source = mapToSource(index);
    return source.isValid() ? m_source->flags(source) : Qt::NoItemFlags;
}

void BrowseGroupModel::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                         const QList<int> &roles)
{
    if (grouped() && (m_groupColumn >= topLeft.column() && m_groupColumn <= bottomRight.column())) {
        beginResetModel();
        rebuild();
        endResetModel();
        return;
    }
    // Neighbouring list rows may lie in different groups, and one dataChanged range must stay
    // under one parent, so the signal goes out row by row.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        emit dataChanged(mapFromSource(m_source->index(row, topLeft.column())),
                         mapFromSource(m_source->index(row, bottomRight.column())), roles);
}
