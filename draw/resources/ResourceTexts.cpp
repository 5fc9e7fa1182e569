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
        {TextTechnicsBoard, QStringLiteral("工艺板")},
        {TextElementBoard, QStringLiteral("元素板")},
        {TextStyleBoard, QStringLiteral("风格板")},
        {TextPictureLayout, QStringLiteral("版面: ")},
        {TextPictureName, QStringLiteral("名称: ")},
        {TextPictureDescription, QStringLiteral("描述:")},
        {TextSampleColourNo, QStringLiteral("色号: ")},
        {TextSampleSize, QStringLiteral("尺码: ")},
        {TextSamplePatternMaker, QStringLiteral("打版师: ")},
        {TextSampleFinishDate, QStringLiteral("完成日期: ")},
        {TextSampleRemark, QStringLiteral("备注: ")},
        {TextLockedTheme, QStringLiteral("锁住,不同步主题")},
        {TextUnlockedTheme, QStringLiteral("不锁住,同步主题")},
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
