#pragma once

#include <QIdentityProxyModel>

// The catalogue's rows as the grid shows them: a locked row (its IsLock column set) in red.
class LockedRowsModel final : public QIdentityProxyModel
{
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
