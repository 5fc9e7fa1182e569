/*
 * Adds a check column to the right of a source model and keeps its ticks under the rows' key
 * values. data and setData answer for that column themselves and leave the others to the identity
 * proxy. Proxy rows, source rows and data set records share one row number, so the source must
 * list the records in the data set's own order. Ticks sit in a set for lookup and in a list for
 * their order, which setTicked and clearTicks change together.
 */
#include "TickColumnModel.h"

#include "ClientDataSet.h"

using namespace Qt::Literals::StringLiterals;

TickColumnModel::TickColumnModel(ClientDataSet *dataSet, const QString &keyField, QObject *parent)
    : QIdentityProxyModel(parent), m_dataSet(dataSet), m_keyField(keyField)
{
}

int TickColumnModel::tickColumn() const
{
    // With five source columns the tick column is 5 and columnCount gives 6.
    return sourceModel() ? sourceModel()->columnCount() : 0;
}

QString TickColumnModel::keyOf(int row) const
{
    // An empty key stands for a row out of range or a missing key field; such a row cannot be
    // ticked.
    const int column = m_dataSet->fieldIndex(m_keyField);
    return row >= 0 && row < m_dataSet->recordCount() && column >= 0
               ? m_dataSet->value(row, column).toString()
               : QString();
}

bool TickColumnModel::isTicked(int row) const
{
    const QString key = keyOf(row);
    return !key.isEmpty() && m_ticked.contains(key);
}

void TickColumnModel::setTicked(int row, bool ticked)
{
    const QString key = keyOf(row);
    if (key.isEmpty() || m_ticked.contains(key) == ticked)
        return;
    if (ticked) {
        m_ticked.insert(key);
        m_tickOrder << key;
    } else {
        m_ticked.remove(key);
        m_tickOrder.removeOne(key);
    }
    const QModelIndex cell = index(row, tickColumn());
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
    emit ticksChanged();
}

void TickColumnModel::clearTicks()
{
    if (m_ticked.isEmpty())
        return;
    m_ticked.clear();
    m_tickOrder.clear();
    // Without rows there is no cell to report, yet ticks of rows not listed now may just have been
    // dropped, so ticksChanged is sent regardless.
    if (rowCount() > 0)
        emit dataChanged(index(0, tickColumn()), index(rowCount() - 1, tickColumn()), {Qt::CheckStateRole});
    emit ticksChanged();
}

QStringList TickColumnModel::tickedKeys() const
{
    QStringList keys;
    for (int row = 0; row < m_dataSet->recordCount(); ++row)
        if (isTicked(row))
            keys << keyOf(row);
    return keys;
}

int TickColumnModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : tickColumn() + 1;
}

// The identity proxy would ask the source for this index, and the source has no such column, so
// the tick cells would come out invalid.
QModelIndex TickColumnModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column > tickColumn())
        return {};
    return createIndex(row, column);
}

QModelIndex TickColumnModel::parent(const QModelIndex &) const
{
    return {};
}

QModelIndex TickColumnModel::sibling(int row, int column, const QModelIndex &) const
{
    return index(row, column);
}

QModelIndex TickColumnModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || !sourceModel())
        return {};
    // The tick column stands for the row's first cell.
    const int column = proxyIndex.column() == tickColumn() ? 0 : proxyIndex.column();
    // mapFromSource leads back to column 0, so a tick cell does not survive the round trip.
    return sourceModel()->index(proxyIndex.row(), column);
}

QModelIndex TickColumnModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    return sourceIndex.isValid() ? createIndex(sourceIndex.row(), sourceIndex.column()) : QModelIndex();
}

QVariant TickColumnModel::data(const QModelIndex &index, int role) const
{
    if (index.column() != tickColumn())
        return QIdentityProxyModel::data(index, role);
    if (role == Qt::CheckStateRole)
        return isTicked(index.row()) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole)
        return isTicked(index.row()) ? u"1"_s : u"0"_s;
    return {};
}

bool TickColumnModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.column() != tickColumn())
        return QIdentityProxyModel::setData(index, value, role);
    if (role != Qt::CheckStateRole)
        return false;
    // Qt::PartiallyChecked (1) unticks like Qt::Unchecked (0); just Qt::Checked (2) ticks.
    setTicked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags TickColumnModel::flags(const QModelIndex &index) const
{
    if (index.column() != tickColumn())
        return QIdentityProxyModel::flags(index);
    // Without the checkable flag the item delegate would not toggle the box on a click.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

QVariant TickColumnModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section == tickColumn())
        return role == Qt::DisplayRole ? QVariant(m_caption) : QVariant();
    return QIdentityProxyModel::headerData(section, orientation, role);
}

bool TickColumnModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation == Qt::Horizontal && section == tickColumn() && role == Qt::EditRole) {
        m_caption = value.toString();
        emit headerDataChanged(orientation, section, section);
        return true;
    }
    return QIdentityProxyModel::setHeaderData(section, orientation, value, role);
}
