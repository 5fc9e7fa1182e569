#include "ResourceTexts.h"

#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/StringResources.h"

#include <QHash>

namespace {

const QHash<int, QString> &ResourceTable()
{
    static const QHash<int, QString> table = {
        {TextOtherFittings, QStringLiteral("其他配件")},
        {TextOffPiece, QStringLiteral("外裁片")},
        {TextUnnamedPiece, QStringLiteral("裁片名为空")},
        {TextChooseGroupFirst, QStringLiteral("请首先选择附件组")},
        {TextStyleTemplate, QStringLiteral("款式模板")},
        {TextDeleteTemplateQuestion, QStringLiteral("是否确定删除款式模板？")},
        {TextTemplateNameTip, QStringLiteral("款式模板名称: ")},
    };
    return table;
}

void RegisterResourceTexts()
{
    static const bool registered = [] {
        StringResources::instance().addLibraryTable(ResourceTable());
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

QString ResourceText(int id)
{
    RegisterResourceTexts();
    return AfxStrToUniCodeStr(id);
}
