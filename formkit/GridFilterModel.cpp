/*
 * Holds the typed values by source column and accepts a row only if it passes each of them; every
 * change runs the filter again.
 */
#include "GridFilterModel.h"

#include "GridColumns.h"
#include "LikePattern.h"

void GridFilterModel::setColumnFilter(int column, const QString &value)
{
    // A stored empty value would hide each non-empty cell of a column compared exactly.
    if (value.isEmpty())
        filters_.remove(column);
    else
        filters_.insert(column, value);
    invalidateFilter();
}

void GridFilterModel::clearFilters()
{
    filters_.clear();
    invalidateFilter();
}

bool GridFilterModel::isTextColumn(int column) const
{
    if (!sourceModel())
        return false;
    // The model's own declaration wins; otherwise the first row's value type decides, and an empty
    // model counts as text.
    const QVariant declared = sourceModel()->headerData(column, Qt::Horizontal, GridColumns::IsTextRole);
    if (declared.isValid())
        return declared.toBool();
    return sourceModel()->rowCount() == 0 ||
           sourceModel()->index(0, column).data(Qt::EditRole).typeId() == QMetaType::QString;
}

bool GridFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    for (auto it = filters_.cbegin(); it != filters_.cend(); ++it) {
        const QModelIndex index = sourceModel()->index(sourceRow, it.key(), sourceParent);
        const QString value = index.data(Qt::DisplayRole).toString();
        if (isTextColumn(it.key())) {
            // A stored "%12" is matched as "%12%".
            if (!LikePattern(it.value() + u'%').match(value).hasMatch())
                return false;
        } else if (value != it.value()) {
            return false;
        }
    }
    return true;
}
