#pragma once

#include <QIdentityProxyModel>
#include <QSet>

// A grid model whose cells are editable only in the columns named here. A text typed into a
// number column that is not a number is refused: the cell keeps its value and refused names it.
class EditableColumnsModel final : public QIdentityProxyModel
{
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QSet<int> editable;
    QSet<int> numbers;

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    void refused(const QString &message);
};
