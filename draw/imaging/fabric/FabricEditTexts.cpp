/*
 * Holds fallback texts by number and hands them to the shared string resources on the first call.
 * Lookups then go through those resources, not straight to this table.
 */
#include "FabricEditTexts.h"

#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/StringResources.h"

#include <QHash>

namespace {

const QHash<int, QString> &Table()
{
    static const QHash<int, QString> table = {
        {61491, QStringLiteral("提示")},
        {61601, QStringLiteral("信息提示")},
        {62114, QStringLiteral("增加1度")},
        {62115, QStringLiteral("减少1度")},
        {62116, QStringLiteral("角度归0")},
        {62119, QStringLiteral("还原扭曲后的图片")},
        {62183, QStringLiteral("平移")},
        {62184, QStringLiteral("放大")},
        {62185, QStringLiteral("缩小")},
        {62244, QStringLiteral("保存到流行元素成功!")},
        {62264, QStringLiteral("图片为空不能保存!")},
    };
    return table;
}

} // namespace

QString FabricEditText(int id)
{
    // The initialiser of this local static runs once, on the first call, so the table is
    // registered before the first lookup and not added again.
    static const bool registered = [] {
        StringResources::instance().addLibraryTable(Table());
        return true;
    }();
    Q_UNUSED(registered);
    return AfxStrToUniCodeStr(id);
}
