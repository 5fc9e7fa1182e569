#include "EditableColumnsModel.h"

Qt::ItemFlags EditableColumnsModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QIdentityProxyModel::flags(index);
    if (!editable.contains(index.column()))
        flags &= ~Qt::ItemIsEditable;
    return flags;
}
