#include "ToolTable.h"

#include <QHash>

namespace {

constexpr const char *Pen = "pen failed";

const ToolRow Rows[] = {
    {0, "CZqFreePenView", "智能笔", Pen},
    {1, "CZqLSHGongjuView", "拉伸", Pen},
    {2, "CZqRYWenZiView", "任意文字", Pen},
    {3, "CZqJiaFengView", "拟合调整", Pen},
    {4, "CZqBasicFillView", "基本填充", Pen},
    {5, "CZqEntitySymmetryView", "对称", Pen},
    {8, "CZqLinePropertyView", "线修改", Pen},
    {9, "CZqSewLineTypeView", "车缝线型工具", "SewLine failed"},
    {10, "CZqEntityMoveView", "平移", Pen, 11005, ToolRow::CloseTextWindow},
    {11, "CZqHVAlignView", "补正", Pen, 11009, ToolRow::CloseTextWindow},
    {12, "CZqEntityMirrorView", "镜像", Pen, 11007, ToolRow::CloseTextWindow},
    {13, "CZqEntityRotateView", "旋转", Pen, 11006, ToolRow::CloseTextWindow},
    {14, "CZqParalView", "平行线", Pen},
    {15, "CZqPingJieView", "对接", Pen},
    {16, "CZqLineZhenLieView", "线上阵列", Pen, 0, ToolRow::CloseTextWindow},
    {17, "CZqHuaWeiView", "圆周阵列", Pen},
    {18, "CZqSymModifyView", "对称操作", Pen},
    {19, "CZqSystemDelView", "系统删除", Pen, 0, ToolRow::DeleteAidLines},
    {20, "CZqJiMingXianView", "辑明线", Pen},
    {21, "CZqRefreshJMXView", "刷新辑明线", Pen},
    {22, "CZqLineCaoView", "补丁装饰线", Pen},
    {23, "CZqCrossPtPaiLieView", "交点排列", Pen, 0, ToolRow::None, 1},
    {24, "CZqZipSewView", "拼接绘画", Pen, 11018},
    {25, "CZqSingleLabelView", "厂型标注", Pen},
    {26, "CZqMultiLabelView", "两点标记", Pen},
    {27, "CZqLineLabelView", "规格标注", Pen},
    {28, "CZqElementRoomView", "贴图编辑", Pen},
    {29, "CZqObjectLabelView", "文字标注", Pen},
    {30, "CZqPtMoveView", "端点移动", Pen},
    {31, "CZqCurveBreakView", "线打断", Pen},
    {32, "CZqScaleView", "整体拉伸", Pen, 11025},
    {33, "CZqLinearFillView", "效果填充", Pen, 11025, ToolRow::LinearFillKind},
    {34, "CZqCaiKaiView", "剪开", Pen},
    {35, "CZqSewMarkView", "缝合缝型标记", Pen},
    {36, "CZqZhNTixingView", "袋形设计", Pen},
    {37, "CZqFreeDrawView", "徒手笔", Pen},
    {38, "CZqCPTiquView", "提取裁片", Pen},
    {39, nullptr, nullptr, nullptr, 0, ToolRow::MessageOnly},
    {40, "CZqDaKongView", "图形装饰", "dakong failed"},
    {41, "CZqLianChuangView", "链窗图", "linkwindow failed"},
    {42, "CZqArrowView", "箭头标注", Pen},
    {43, "CZqBoLangXianView", "波浪线", Pen},
    {44, "CZqDaZaoView", "打枣", Pen},
    {45, nullptr, "配色方案", nullptr, 0, ToolRow::ColourScheme},
    {46, "CZqHuaYangXView", "花样线迹", "Create ZqHuaYangXView", 0, ToolRow::NewStitchWindow},
    {47, "CZqMarkKouJuView", "扣具标记", "Create ZqMarkKouJuView"},
    {48, "CZqMarkMatView", "物料标记", "Create ZqMarkMatView"},
    {49, "CZqTextureFillView", "纹理填充", "Create ZqTextureFillView"},
    {50, "CZqDisplayMatMessageView", "物料显示", "DisplayMatMsg failed", 0, ToolRow::MaterialTips},
    {51, "CZqDigRegionView", "提取放大", "Create ZqDigRegionView"},
    {52, "CZqArtPenView", "艺术笔", "Create ZqArtPenView"},
    {53, "CZqDesaltView", "减淡工具", "Create ZqDesaltView"},
    {54, "CZqMandiView", "满地", "Create ZqMandiView"},
    {55, "CZqLineColorAdjustView", "线色同步", "Create ZqLineColorAdjustView"},
    {56, "CZqLabelBoundView", "标注边界", "Create CZqLabelBoundView"},
};

} // namespace

const ToolRow *ToolTable::Find(int number)
{
    for (const ToolRow &row : Rows) {
        if (row.number == number)
            return &row;
    }
    return nullptr;
}

const ToolRow *ToolTable::FindByViewClass(const QString &viewClass)
{
    for (const ToolRow &row : Rows) {
        if (row.viewClass && viewClass == QLatin1String(row.viewClass))
            return &row;
    }
    return nullptr;
}

int ToolTable::CommandOfViewClass(const QString &viewClass)
{
    static const QHash<QString, int> commands = {
        {QStringLiteral("CZqFreePenView"), 33132},
        {QStringLiteral("CZqFreeDrawView"), 33133},
        {QStringLiteral("CZqRYWenZiView"), 33134},
        {QStringLiteral("CZqParalView"), 33135},
        {QStringLiteral("CZqSymModifyView"), 33136},
        {QStringLiteral("CZqPingJieView"), 33138},
        {QStringLiteral("CZqCaiKaiView"), 33139},
        {QStringLiteral("CZqCurveBreakView"), 33141},
        {QStringLiteral("CZqDaZaoView"), 33144},
        {QStringLiteral("CZqBoLangXianView"), 33145},
        {QStringLiteral("CZqScaleView"), 33146},
        {QStringLiteral("CZqLSHGongjuView"), 33147},
        {QStringLiteral("CZqJiMingXianView"), 33148},
        {QStringLiteral("CZqLineLabelView"), 33150},
        {QStringLiteral("CZqCPTiquView"), 33154},
        {QStringLiteral("CZqLineZhenLieView"), 33156},
        {QStringLiteral("CZqHuaWeiView"), 33157},
        {QStringLiteral("CZqCrossPtPaiLieView"), 33158},
        {QStringLiteral("CZqLianChuangView"), 33177},
        {QStringLiteral("CZqObjectLabelView"), 33038},
        {QStringLiteral("CZqEntityMoveView"), 32901},
        {QStringLiteral("CZqHVAlignView"), 32904},
        {QStringLiteral("CZqEntitySymmetryView"), 32905},
        {QStringLiteral("CZqEntityMirrorView"), 32906},
        {QStringLiteral("CZqEntityRotateView"), 32907},
        {QStringLiteral("CZqPtMoveView"), 32908},
        {QStringLiteral("CZqSystemDelView"), 32909},
        {QStringLiteral("CZqArrowView"), 32910},
        {QStringLiteral("CZqLineCaoView"), 8},
        {QStringLiteral("CZqMultiLabelView"), 9},
        {QStringLiteral("CZqSingleLabelView"), 10},
        {QStringLiteral("CZqJiaFengView"), 14},
        {QStringLiteral("CZqZipSewView"), 15},
        {QStringLiteral("CZqLinePropertyView"), 17},
        {QStringLiteral("CZqDaKongView"), 18},
        {QStringLiteral("CZqZhNTixingView"), 21},
        {QStringLiteral("CZqRefreshJMXView"), 27},
    };
    return commands.value(viewClass, 0);
}
