#pragma once

#include <QIdentityProxyModel>
#include <QSet>

// A grid model whose cells are editable only in the columns named here.
class EditableColumnsModel final : public QIdentityProxyModel
{
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QSet<int> editable;

    Qt::ItemFlags flags(const QModelIndex &index) const override;
};
