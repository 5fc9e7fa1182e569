#include "ClientDataSetModel.h"

#include "ClientDataSet.h"
#include "GridColumns.h"

ClientDataSetModel::ClientDataSetModel(ClientDataSet *dataSet, QObject *parent)
    : QAbstractTableModel(parent), dataSet_(dataSet)
{
    connect(dataSet, &ClientDataSet::aboutToReset, this, &ClientDataSetModel::beginResetModel);
    connect(dataSet, &ClientDataSet::reset, this, &ClientDataSetModel::endResetModel);
    connect(dataSet, &ClientDataSet::aboutToInsertRow, this,
            [this](int row) { beginInsertRows({}, row, row); });
    connect(dataSet, &ClientDataSet::rowInserted, this, &ClientDataSetModel::endInsertRows);
    connect(dataSet, &ClientDataSet::aboutToRemoveRow, this,
            [this](int row) { beginRemoveRows({}, row, row); });
    connect(dataSet, &ClientDataSet::rowRemoved, this, &ClientDataSetModel::endRemoveRows);
    connect(dataSet, &ClientDataSet::rowChanged, this,
            [this](int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); });
    connect(dataSet, &ClientDataSet::stateChanged, this, [this] {
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {});
    });
}

int ClientDataSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !dataSet_ ? 0 : dataSet_->recordCount();
}

int ClientDataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !dataSet_ ? 0 : int(dataSet_->fieldNames().size());
}

QVariant ClientDataSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !dataSet_ || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const QVariant value = dataSet_->value(index.row(), index.column());
    // A blob (a picture, a file) is no text: shown, its bytes would fill the row with lines.
    if (role == Qt::DisplayRole && value.typeId() == QMetaType::QByteArray)
        return {};
    return value;
}

bool ClientDataSetModel::isEditedRow(int row) const
{
    return dataSet_ && dataSet_->recNo() == row &&
           (dataSet_->state() == ClientDataSet::State::Edit ||
            dataSet_->state() == ClientDataSet::State::Insert);
}

bool ClientDataSetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !isEditedRow(index.row()))
        return false;
    return dataSet_->setFieldValue(index.column(), value);
}

Qt::ItemFlags ClientDataSetModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && isEditedRow(index.row()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant ClientDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || !dataSet_ || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString name = dataSet_->fieldNames().at(section);
    if (role == GridColumns::NameRole)
        return name;
    if (role == Qt::DisplayRole)
        return captions_.value(name.toLower(), name);
    return {};
}

bool ClientDataSetModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                                       int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole) || !dataSet_ ||
        section < 0 || section >= columnCount())
        return false;
    captions_.insert(dataSet_->fieldNames().at(section).toLower(), value.toString());
    emit headerDataChanged(orientation, section, section);
    return true;
}
