#include "ToolMembers.h"

#include "CZqBasicFillTool.h"
#include "CZqArrowTool.h"
#include "CZqDisplayMatMessageTool.h"
#include "CZqElementRoomTool.h"
#include "CZqFangDaTool.h"
#include "CZqFullTool.h"
#include "CZqJiMingXianTool.h"
#include "CZqLabelTool.h"
#include "CZqLineColorAdjustTool.h"
#include "CZqLineLabelTool.h"
#include "CZqLinearFillTool.h"
#include "CZqMandiTool.h"
#include "CZqMarkKouJuTool.h"
#include "CZqMoveTool.h"
#include "CZqMultiLabelTool.h"
#include "CZqSelectTool.h"
#include "CZqSignPtDelTool.h"
#include "CZqSingleLabelTool.h"
#include "CZqSuoXiaoTool.h"
#include "CZqTextureFillTool.h"
#include "CZqTuXingPenTool.h"

#include <QHash>

#include <functional>

std::unique_ptr<CZqToolObject> MakeToolMember(const ToolViewMemberSpec &spec, ToolCallTrace *trace)
{
    const QString name = QString::fromLatin1(spec.toolClass);
    using Maker = std::function<std::unique_ptr<CZqToolObject>()>;
    static const QHash<QString, Maker> tools = {
        {QStringLiteral("CZqSelectTool"), [] { return std::make_unique<CZqSelectTool>(); }},
        {QStringLiteral("CZqFangDaTool"), [] { return std::make_unique<CZqFangDaTool>(); }},
        {QStringLiteral("CZqSuoXiaoTool"), [] { return std::make_unique<CZqSuoXiaoTool>(); }},
        {QStringLiteral("CZqFullTool"), [] { return std::make_unique<CZqFullTool>(); }},
        {QStringLiteral("CZqMoveTool"), [] { return std::make_unique<CZqMoveTool>(); }},
        {QStringLiteral("CZqDisplayMatMessageTool"),
         [] { return std::make_unique<CZqDisplayMatMessageTool>(); }},
        {QStringLiteral("CZqLineColorAdjustTool"), [] { return std::make_unique<CZqLineColorAdjustTool>(); }},
        {QStringLiteral("CZqSignPtDelTool"), [] { return std::make_unique<CZqSignPtDelTool>(); }},
        {QStringLiteral("CZqMarkKouJuTool"), [] { return std::make_unique<CZqMarkKouJuTool>(); }},
        {QStringLiteral("CZqTuXingPenTool"), [] { return std::make_unique<CZqTuXingPenTool>(); }},
    };
    if (const auto found = tools.constFind(name); found != tools.constEnd())
        return found.value()();
    if (name == QLatin1String("CZqMandiTool"))
        return std::make_unique<CZqMandiTool>(trace);
    if (name == QLatin1String("CZqJiMingXianTool"))
        return std::make_unique<CZqJiMingXianTool>(trace);
    if (name == QLatin1String("CZqTextureFillTool"))
        return std::make_unique<CZqTextureFillTool>(trace);
    if (name == QLatin1String("CZqBasicFillTool"))
        return std::make_unique<CZqBasicFillTool>(trace);
    if (name == QLatin1String("CZqElementRoomTool"))
        return std::make_unique<CZqElementRoomTool>(trace);
    if (name == QLatin1String("CZqLinearFillTool"))
        return std::make_unique<CZqLinearFillTool>(trace);
    using TraceMaker = std::function<std::unique_ptr<CZqToolObject>(ToolCallTrace *)>;
    static const QHash<QString, TraceMaker> labelTools = {
        {QStringLiteral("CZqLabelTool"), [](ToolCallTrace *t) { return std::make_unique<CZqLabelTool>(t); }},
        {QStringLiteral("CZqArrowTool"), [](ToolCallTrace *t) { return std::make_unique<CZqArrowTool>(t); }},
        {QStringLiteral("CZqLineLabelTool"),
         [](ToolCallTrace *t) { return std::make_unique<CZqLineLabelTool>(t); }},
        {QStringLiteral("CZqSingleLabelTool"),
         [](ToolCallTrace *t) { return std::make_unique<CZqSingleLabelTool>(t); }},
        {QStringLiteral("CZqMultiLabelTool"),
         [](ToolCallTrace *t) { return std::make_unique<CZqMultiLabelTool>(t); }},
    };
    if (const auto found = labelTools.constFind(name); found != labelTools.constEnd())
        return found.value()(trace);
    return std::make_unique<CZqSeamTool>(name, spec.opMode, trace);
}

bool IsSeamMember(const CZqToolObject *tool)
{
    return dynamic_cast<const CZqSeamTool *>(tool) != nullptr;
}

void SetToolLengthUnit(CZqToolObject *tool, int unit)
{
    if (auto *seam = dynamic_cast<CZqSeamTool *>(tool))
        seam->m_nLengthUnit = unit;
}
