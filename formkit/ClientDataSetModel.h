#pragma once

#include "ClientDataSet.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>

// A table model over a client data set for the grids: one column per field (header
// data GridColumns::NameRole holds the field name, the caption defaults to it), one row
// per row of the data set. Cells can be edited only on the row being edited or inserted.
class ClientDataSetModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ClientDataSetModel(ClientDataSet *dataSet, QObject *parent = nullptr);

    ClientDataSet *dataSet() const { return dataSet_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;

private:
    bool isEditedRow(int row) const;

    QPointer<ClientDataSet> dataSet_;
    QHash<QString, QString> captions_; // lower-case field name -> caption
};
