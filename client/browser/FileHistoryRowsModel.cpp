#include "FileHistoryRowsModel.h"

#include "GridColumns.h"

using namespace Qt::Literals::StringLiterals;

QString FileHistoryRowsModel::fileKindCaption(const QString &kind)
{
    static const QHash<QString, QString> captions{{u"pattern"_s, u"打版文件"_s},
                                                  {u"layout"_s, u"排料文件"_s},
                                                  {u"plt"_s, u"PLT文件"_s},
                                                  {u"graph"_s, u"读图文件"_s},
                                                  {u"grading"_s, u"放码文件"_s}};
    return captions.value(kind.toLower(), kind);
}

QString FileHistoryRowsModel::copyKindCaption(const QString &kind)
{
    static const QHash<QString, QString> captions{{u"Modify"_s, u"更改备份"_s},
                                                  {u"OutputPrint"_s, u"打印输出备份"_s},
                                                  {u"Grading"_s, u"放码备份打版"_s}};
    return captions.value(kind, kind);
}

QString FileHistoryRowsModel::fieldOf(int column) const
{
    return sourceModel() ? sourceModel()->headerData(column, Qt::Horizontal, GridColumns::NameRole).toString()
                         : QString();
}

QVariant FileHistoryRowsModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::DecorationRole)
        return QIdentityProxyModel::data(index, role);
    const QString field = fieldOf(index.column()).toLower();
    const QVariant value = QIdentityProxyModel::data(index, Qt::EditRole);
    if (field == u"cfileext"_s) {
        if (role == Qt::DecorationRole)
            return m_icons.value(value.toString().toLower());
        return m_icons.contains(value.toString().toLower()) ? QVariant() : value;
    }
    if (role == Qt::DecorationRole)
        return QIdentityProxyModel::data(index, role);
    if (field == u"cfiletype_"_s)
        return fileKindCaption(value.toString());
    if (field == u"cbakuptype"_s)
        return copyKindCaption(value.toString());
    return QIdentityProxyModel::data(index, role);
}
