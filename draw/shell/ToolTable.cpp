#include "ToolTable.h"

#include "ProgramTools.h"

#include <QHash>

namespace {

constexpr const char *Pen = ToolRow::PenFailed;

const ToolRow Rows[] = {
    {0, "CZqFreePenView", "智能笔", Pen},
    {1, "CZqLSHGongjuView", "拉伸", Pen},
    {2, "CZqRYWenZiView", "任意文字", Pen},
    {3, "CZqJiaFengView", "拟合调整", Pen},
    {4, "CZqBasicFillView", "基本填充", Pen},
    {8, "CZqLinePropertyView", "线修改", Pen},
    {9, "CZqSewLineTypeView", "车缝线型工具", "SewLine failed"},
    {14, "CZqParalView", "平行线", Pen},
    {16, "CZqLineZhenLieView", "线上阵列", Pen, 0, ToolRow::CloseTextWindow},
    {17, "CZqHuaWeiView", "圆周阵列", Pen},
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
    {33, "CZqLinearFillView", "效果填充", Pen, 11025, ToolRow::LinearFillKind},
    {35, "CZqSewMarkView", "缝合缝型标记", Pen},
    {36, "CZqZhNTixingView", "袋形设计", Pen},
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
    {52, "CZqArtPenView", "艺术笔", "Create ZqArtPenView"},
    {53, "CZqDesaltView", "减淡工具", "Create ZqDesaltView"},
    {54, "CZqMandiView", "满地", "Create ZqMandiView"},
    {55, "CZqLineColorAdjustView", "线色同步", "Create ZqLineColorAdjustView"},
    {56, "CZqLabelBoundView", "标注边界", "Create CZqLabelBoundView"},
};

} // namespace

const ToolRow *ToolTable::Find(int number)
{
    if (number < 0)
        return nullptr;
    for (const ToolEntry &entry : ProgramToolViews().Makers().Entries())
        if (entry.row.number == number)
            return &entry.row;
    for (const ToolRow &row : Rows) {
        if (row.number == number)
            return &row;
    }
    return nullptr;
}

const ToolRow *ToolTable::FindByViewClass(const QString &viewClass)
{
    for (const ToolEntry &entry : ProgramToolViews().Makers().Entries())
        if (entry.row.viewClass && viewClass == QLatin1String(entry.row.viewClass))
            return &entry.row;
    for (const ToolRow &row : Rows) {
        if (row.viewClass && viewClass == QLatin1String(row.viewClass))
            return &row;
    }
    return nullptr;
}

int ToolTable::CommandOfViewClass(const QString &viewClass)
{
    static const QHash<QString, int> commands = {
        {QStringLiteral("CZqFreePenView"), 33132},       {QStringLiteral("CZqRYWenZiView"), 33134},
        {QStringLiteral("CZqParalView"), 33135},         {QStringLiteral("CZqDaZaoView"), 33144},
        {QStringLiteral("CZqBoLangXianView"), 33145},    {QStringLiteral("CZqLSHGongjuView"), 33147},
        {QStringLiteral("CZqJiMingXianView"), 33148},    {QStringLiteral("CZqLineLabelView"), 33150},
        {QStringLiteral("CZqLineZhenLieView"), 33156},   {QStringLiteral("CZqHuaWeiView"), 33157},
        {QStringLiteral("CZqCrossPtPaiLieView"), 33158}, {QStringLiteral("CZqLianChuangView"), 33177},
        {QStringLiteral("CZqObjectLabelView"), 33038},   {QStringLiteral("CZqArrowView"), 32910},
        {QStringLiteral("CZqLineCaoView"), 8},           {QStringLiteral("CZqMultiLabelView"), 9},
        {QStringLiteral("CZqSingleLabelView"), 10},      {QStringLiteral("CZqJiaFengView"), 14},
        {QStringLiteral("CZqZipSewView"), 15},           {QStringLiteral("CZqLinePropertyView"), 17},
        {QStringLiteral("CZqDaKongView"), 18},           {QStringLiteral("CZqZhNTixingView"), 21},
        {QStringLiteral("CZqRefreshJMXView"), 27},
    };
    for (const ToolEntry &entry : ProgramToolViews().Makers().Entries())
        if (entry.currentCommand && entry.row.viewClass && viewClass == QLatin1String(entry.row.viewClass))
            return entry.currentCommand;
    return commands.value(viewClass, 0);
}
