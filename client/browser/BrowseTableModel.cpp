#include "BrowseTableModel.h"

#include "FileCalcFields.h"
#include "GridColumns.h"

using namespace Qt::Literals::StringLiterals;

BrowseTableModel::BrowseTableModel(bool fileCalcFields, QObject *parent)
    : QIdentityProxyModel(parent), m_calcFields(fileCalcFields)
{
    connect(this, &QAbstractProxyModel::sourceModelChanged, this, [this] {
        if (sourceModel())
            connect(sourceModel(), &QAbstractItemModel::dataChanged, this,
                    &BrowseTableModel::sourceRowsChanged);
    });
}

const QString &BrowseTableModel::checkedText()
{
    static const QString text = u"是"_s;
    return text;
}

const QString &BrowseTableModel::uncheckedText()
{
    static const QString text = u"否"_s;
    return text;
}

bool BrowseTableModel::isFlagField(const QString &name)
{
    // The flag columns of TBX_File, JqTemplete and MessageCenter; a back end may give the
    // names of "a.*" in lower case.
    static const QStringList flags{u"bBinded"_s,  u"bIsDelete"_s, u"bIssuanced"_s,    u"bPrinted"_s,
                                   u"bRefresh"_s, u"IsSelect"_s,  u"bCustMakeSure"_s, u"bViewed"_s,
                                   u"IsInch"_s,   u"bSynchMsg"_s};
    return flags.contains(name, Qt::CaseInsensitive);
}

int BrowseTableModel::sourceColumns() const
{
    return sourceModel() ? sourceModel()->columnCount() : 0;
}

QString BrowseTableModel::columnName(int column) const
{
    if (column < sourceColumns())
        return sourceModel()->headerData(column, Qt::Horizontal, GridColumns::NameRole).toString();
    return m_calcFields ? FileCalcFields::names().value(column - sourceColumns()) : QString();
}

int BrowseTableModel::columnOf(const QString &name) const
{
    for (int column = 0; column < columnCount(); ++column)
        if (columnName(column).compare(name, Qt::CaseInsensitive) == 0)
            return column;
    return -1;
}

int BrowseTableModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return sourceColumns() + (m_calcFields && sourceColumns() > 0 ? int(FileCalcFields::names().size()) : 0);
}

QModelIndex BrowseTableModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    if (column < sourceColumns())
        return QIdentityProxyModel::index(row, column, parent);
    return createIndex(row, column);
}

QModelIndex BrowseTableModel::parent(const QModelIndex &) const
{
    return {};
}

QModelIndex BrowseTableModel::sibling(int row, int column, const QModelIndex &index) const
{
    return index.isValid() ? this->index(row, column) : QModelIndex();
}

QModelIndex BrowseTableModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.column() >= sourceColumns())
        return {};
    return QIdentityProxyModel::mapToSource(proxyIndex);
}

QVariant BrowseTableModel::sourceValue(int row, const QString &field) const
{
    for (int column = 0; column < sourceColumns(); ++column)
        if (columnName(column).compare(field, Qt::CaseInsensitive) == 0)
            return sourceModel()->index(row, column).data(Qt::EditRole);
    return {};
}

QVariant BrowseTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (index.column() >= sourceColumns()) {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        const FileCalcFields values = FileCalcFields::of(sourceValue(index.row(), u"cFileType_"_s).toString(),
                                                         sourceValue(index.row(), u"bPrinted"_s).toBool(),
                                                         sourceValue(index.row(), u"cConfirmState"_s));
        return values.value(index.column() - sourceColumns());
    }
    const QVariant value = QIdentityProxyModel::data(index, role);
    if (role == Qt::DisplayRole && isFlagField(columnName(index.column())))
        return value.toBool() ? checkedText() : uncheckedText();
    return value;
}

QVariant BrowseTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= sourceColumns()) {
        if (role == Qt::DisplayRole || role == GridColumns::NameRole)
            return columnName(section);
        return {};
    }
    return QIdentityProxyModel::headerData(section, orientation, role);
}

Qt::ItemFlags BrowseTableModel::flags(const QModelIndex &index) const
{
    if (index.isValid() && index.column() >= sourceColumns())
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return QIdentityProxyModel::flags(index);
}

void BrowseTableModel::sourceRowsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (m_calcFields && columnCount() > sourceColumns())
        emit dataChanged(index(topLeft.row(), sourceColumns()), index(bottomRight.row(), columnCount() - 1));
}
