#include "LockedRowsModel.h"

#include "GridColumns.h"

#include <QColor>

QVariant LockedRowsModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::ForegroundRole || !sourceModel())
        return QIdentityProxyModel::data(index, role);
    for (int column = 0; column < columnCount(); ++column) {
        const QString name = headerData(column, Qt::Horizontal, GridColumns::NameRole).toString();
        if (name.compare(u"IsLock", Qt::CaseInsensitive) == 0) {
            const QVariant locked = QIdentityProxyModel::data(this->index(index.row(), column), Qt::EditRole);
            if (locked.toInt() != 0 || locked.toString().compare(u"true", Qt::CaseInsensitive) == 0)
                return QColor(Qt::red);
            break;
        }
    }
    return QIdentityProxyModel::data(index, role);
}
