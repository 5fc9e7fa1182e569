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
        {61774, QStringLiteral("选择")},
        {61775, QStringLiteral("类型")},
        {61776, QStringLiteral("物料编码")},
        {61777, QStringLiteral("物料名称")},
        {61778, QStringLiteral("单位")},
        {61779, QStringLiteral("幅宽")},
        {61780, QStringLiteral("色号")},
        {61781, QStringLiteral("颜色")},
        {61782, QStringLiteral("ColorEN")},
        {61783, QStringLiteral("成份1")},
        {61784, QStringLiteral("成份2")},
        {61788, QStringLiteral("克重")},
        {61789, QStringLiteral("单价")},
        {61790, QStringLiteral("币种")},
        {61800, QStringLiteral("纹路")},
        {61846, QStringLiteral("同一裁片标记")},
        {61578, QStringLiteral("MID")},
        {32964, QStringLiteral("缩放值")},
        {32965, QStringLiteral("透明度")},
        {TextChooseGroupFirst, QStringLiteral("请首先选择附件组")},
        {TextChooseElementsFirst, QStringLiteral("请首先选择要素")},
        {TextNewGraphic, QStringLiteral("新图形")},
        {TextNewAccessory, QStringLiteral("新附件")},
        {TextFastenerTotal, QStringLiteral("扣具总计")},
        {TextGroupId, QStringLiteral("GrpID")},
        {TextFastenerName, QStringLiteral("扣具名称")},
        {TextLengthMm, QStringLiteral("长度(mm)")},
        {TextWidthMm, QStringLiteral("宽度(mm)")},
        {TextGraphCount, QStringLiteral("图形个数")},
        {TextMaterialCount, QStringLiteral("物料件数")},
        {TextFastenerNote, QStringLiteral("说明")},
        {TextDeleteOtherFittingQuestion, QStringLiteral("是否真的要删除其他扣具?")},
        {TextRunningNumber, QStringLiteral("编号")},
        {TextUsedPosition, QStringLiteral("所用位置")},
        {TextPieces, QStringLiteral("片")},
        {TextPiecesOffPiece, QStringLiteral("个;  片外")},
        {TextPiecesEnd, QStringLiteral("个")},
        {TextSmallestTable, QStringLiteral("表格最小尺寸")},
        {TextStandardTable, QStringLiteral("表格标准尺寸")},
        {TextTotal, QStringLiteral("总计")},
        {TextMaterialQuantity, QStringLiteral("个数")},
        {TextMaterialPosition, QStringLiteral("所用位置")},
        {TextSamePieceMark, QStringLiteral("同一裁片标记")},
        {TextStyleTemplate, QStringLiteral("款式模板")},
        {TextResourceNameTip, QStringLiteral("资源名称: ")},
        {TextResourceCodeTip, QStringLiteral("资源编码: ")},
        {TextChooseMinorClassFirst, QStringLiteral("请先选择资源小类!")},
        {TextChooseResourceToDelete, QStringLiteral("请先选择待删除的附件")},
        {TextNoResource, QStringLiteral("不存在附件")},
        {TextResourceDeleteFailed, QStringLiteral("删除附件失败")},
        {TextAskDelete, QStringLiteral("确定删除?")},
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
        {TextRowNumber, QStringLiteral("编号")},
        {TextSizeDescription, QStringLiteral("描述")},
        {TextSizePosition, QStringLiteral("部位")},
        {TextSize, QStringLiteral("尺寸")},
        {TextSizeIncrement, QStringLiteral("增量")},
        {TextDecorNameMissing, QStringLiteral("工艺名称不能为空")},
        {TextPatternName, QStringLiteral("图案名称")},
        {TextStripMaterialName, QStringLiteral("物料名称: ")},
        {TextStripFabricFill, QStringLiteral("面料填充")},
        {TextStripFastenerName, QStringLiteral("扣具名称：")},
        {TextStripColourFill, QStringLiteral("颜色填充")},
        {TextPatternLength, QStringLiteral("长度(cm)")},
        {TextPatternWidth, QStringLiteral("宽度(cm)")},
        {TextPatternCount, QStringLiteral("数量")},
        {TextPatternRequirement, QStringLiteral("图饰工艺要求")},
        {TextPatternTotal, QStringLiteral("工艺总计")},
        {TextPatternHeading, QStringLiteral("工艺统计")},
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

int ResourceMessageBox(int id)
{
    RegisterResourceTexts();
    return AfxSourcerMessageBox(id, 0, 0);
}
