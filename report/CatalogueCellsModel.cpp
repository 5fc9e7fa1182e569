#include "CatalogueCellsModel.h"

#include "GridColumns.h"

namespace {

bool isSet(const QVariant &value)
{
    return value.toInt() != 0 || value.toString().compare(u"true", Qt::CaseInsensitive) == 0;
}

bool isFlag(const QString &field)
{
    for (const char *flag : {"bIsUsed", "bSystem", "IsLock"})
        if (field.compare(QLatin1String(flag), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

QString CatalogueCellsModel::fieldOf(int column) const
{
    return headerData(column, Qt::Horizontal, GridColumns::NameRole).toString();
}

int CatalogueCellsModel::columnOf(const QString &field) const
{
    for (int column = 0; column < columnCount(); ++column)
        if (fieldOf(column).compare(field, Qt::CaseInsensitive) == 0)
            return column;
    return -1;
}

QString CatalogueCellsModel::typeCaption(const QString &code) const
{
    const int type = columnOf(QStringLiteral("cReportType"));
    const int system = columnOf(QStringLiteral("bSystem"));
    const int title = columnOf(QStringLiteral("cReportTitle"));
    if (type < 0 || system < 0 || title < 0)
        return {};
    for (int row = 0; row < rowCount(); ++row) {
        const auto value = [&](int column) {
            return QIdentityProxyModel::data(index(row, column), Qt::EditRole);
        };
        if (isSet(value(system)) && value(type).toString() == code)
            return value(title).toString();
    }
    return {};
}

QVariant CatalogueCellsModel::data(const QModelIndex &index, int role) const
{
    if (!sourceModel() || (role != Qt::DisplayRole && role != Qt::CheckStateRole))
        return QIdentityProxyModel::data(index, role);
    const QString field = fieldOf(index.column());
    if (isFlag(field)) {
        if (role == Qt::DisplayRole)
            return {};
        return isSet(QIdentityProxyModel::data(index, Qt::EditRole)) ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::DisplayRole && field.compare(u"cReportType", Qt::CaseInsensitive) == 0) {
        return typeText(QIdentityProxyModel::data(index, Qt::EditRole).toString());
    }
    return QIdentityProxyModel::data(index, role);
}

QString CatalogueCellsModel::typeText(const QString &code) const
{
    const QString caption = typeCaption(code);
    return caption.isEmpty() ? code : code + u' ' + caption;
}
