// The program's tool registry against its view table: each member of a row is made by exactly
// one of a registered maker and the seam list, every registered tool is used, and each tool
// answers the operation mode that the table below gives for its class.
#include "ProgramTools.h"
#include "ToolMembers.h"
#include "ToolSeams.h"
#include "ViewTools.h"

#include "draw/views/base/CQoBaseView.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Operation modes by tool class, as the tools' own descriptions and the view family tables
// give them.
const std::pair<const char *, int> SpecifiedModes[] = {
    {"CZqSelectTool", 11093},
    {"CZqFangDaTool", 11158},
    {"CZqSuoXiaoTool", 11159},
    {"CZqFullTool", 11160},
    {"CZqMoveTool", 11161},
    {"CZqArrowTool", 11196},
    {"CZqLabelTool", 11118},
    {"CZqTuXingPenTool", 11200},
    {"CZqSignPtDelTool", 11203},
    {"CZqMarkKouJuTool", -1},
    {"CZqJiMingXianTool", 11102},
    {"CZqMandiTool", -1},
    {"CZqBasicFillTool", -1},
    {"CZqLinearFillTool", -1},
    {"CZqTextureFillTool", -1},
    {"CZqElementRoomTool", -1},
    {"CZqDisplayMatMessageTool", -1},
    {"CZqLineColorAdjustTool", -1},
    {"CZqLineLabelTool", -1},
    {"CZqSingleLabelTool", -1},
    {"CZqMultiLabelTool", -1},
    {"CZqPenLineTool", 11092},
    {"CZqPenFrameTool", 11209},
    {"CZqPenCornerRoundTool", 11091},
    {"CZqPenEllipseTool", 11094},
    {"CZqPenAngleTransferTool", 11125},
    {"CZqPenConstructTool", 11095},
    {"CZqPenChamferTool", 11098},
    {"CZqPenCurveJoinTool", 11111},
    {"CZqPenPreviewTool", -1},
    {"CZqPenStretchTool", -1},
    {"CZqPenStraightenTool", 11143},
    {"CZqPenSegmentSplitTool", 11144},
    {"CZqPenAdjustTool", 11097},
    {"CZqToolObject", -1},
    {"CZqCrossPointTool", 11126},
    {"CZqArtPenTool", -1},
    {"CZqBoLangXianTool", 11103},
    {"CZqCPTiquTool", 11127},
    {"CZqCaiKaiTool", 11128},
    {"CZqCrossPtPaiLieTool", 11191},
    {"CZqCurveBreakTool", 11116},
    {"CZqCurvePickTool", 11101},
    {"CZqDaKongTool", 11120},
    {"CZqDaZaoTool", 11207},
    {"CZqDesaltTool", -1},
    {"CZqDigRegionTool", 11127},
    {"CZqEntityMirrorTool", 11123},
    {"CZqEntityMoveTool", 11121},
    {"CZqEntityRotateTool", 11131},
    {"CZqEntitySymmetryTool", 11122},
    {"CZqFillAreaDelTool", 11203},
    {"CZqFreeDrawTool", -1},
    {"CZqHVAlignTool", 11149},
    {"CZqHuaWeiTool", 11189},
    {"CZqHuaYangXTool", 11092},
    {"CZqJiaFengTool", 11129},
    {"CZqLSHGongjuTool", 11106},
    {"CZqLabelBoundTool", -1},
    {"CZqLianChuangDrawTool", 11139},
    {"CZqLianChuangTool", 11139},
    {"CZqLineCaoTool", 11194},
    {"CZqLinePropertyDelTool", 11163},
    {"CZqLinePropertyTool", 11142},
    {"CZqLineZhenLieTool", 11200},
    {"CZqMarkMatTool", 11092},
    {"CZqParalTool", 11115},
    {"CZqPartLoadTool", 11170},
    {"CZqPartSaveTool", 11169},
    {"CZqPingJieTool", 11117},
    {"CZqPtMoveTool", 11190},
    {"CZqRefreshJMXTool", 11162},
    {"CZqScaleTool", 11201},
    {"CZqSewLineTypeTool", 11115},
    {"CZqSewMarkTool", 11092},
    {"CZqSymModifyTool", 11188},
    {"CZqSystemDelTool", 11164},
    {"CZqZhNTixingTool", 11100},
    {"CZqZipSewTool", 11185},
};

QSet<QString> RowMemberClasses(const ToolViewTable &table)
{
    QSet<QString> classes;
    for (const ToolViewClass &viewClass : table.Classes())
        for (const ToolViewMemberSpec &member : viewClass.row->members)
            if (member.role)
                classes.insert(QString::fromLatin1(member.toolClass));
    return classes;
}

} // namespace

TEST(ToolRegistry, EveryRowMemberIsRegisteredOrASeamNeverBoth)
{
    const ToolViewTable &table = ProgramToolViews();
    EXPECT_TRUE(table.Errors().isEmpty()) << table.Errors().join(QLatin1Char('\n')).toStdString();
    for (const QString &toolClass : RowMemberClasses(table)) {
        if (toolClass == QLatin1String("m_ZipSewTool"))
            continue;
        const bool registered = table.Makers().Has(toolClass);
        const bool seam = FindToolSeam(toolClass) != nullptr;
        EXPECT_NE(registered, seam) << toolClass.toStdString();
    }
}

TEST(ToolRegistry, ARowNamingAnUnmadeOrTwiceMadeToolDoesNotRead)
{
    ToolMakers makers;
    ViewTools::RegisterTools(makers);
    const struct
    {
        const char *toolClass;
        bool plantMaker;
        const char *error;
    } cases[] = {
        {"CZqNoSuchTool", false, "neither registered nor in the seam list"},
        {"CZqLianChuangTool", true, "registered and in the seam list"},
        {"CZqLianChuangTool", false, nullptr},
        {"CZqSelectTool", false, nullptr},
    };
    for (const auto &c : cases) {
        ToolMakers tools = makers;
        if (c.plantMaker)
            tools.Add<CZqToolObject>(QString::fromLatin1(c.toolClass));
        ToolViewRow row;
        row.viewClass = "CTestView";
        row.members[0] = {"E", c.toolClass};
        row.attach = "E";
        row.cells[0] = "P S E B";
        ToolViewClass viewClass;
        QString error;
        EXPECT_EQ(viewClass.Read(row, tools, &error), c.error == nullptr) << c.toolClass;
        if (c.error) {
            EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
        }
    }
}

TEST(ToolRegistry, EveryRegisteredToolIsUsedByARowOrTheBaseView)
{
    const ToolViewTable &table = ProgramToolViews();
    const QSet<QString> rows = RowMemberClasses(table);
    for (const QString &name : table.Makers().Names())
        EXPECT_TRUE(rows.contains(name) || name == QLatin1String(CQoBaseView::kZipSewToolClass))
            << name.toStdString();
}

TEST(ToolRegistry, EachToolAnswersItsSpecifiedOperationMode)
{
    const ToolMakers &makers = ProgramToolViews().Makers();
    QSet<QString> specified;
    for (const auto &[toolClass, mode] : SpecifiedModes) {
        const QString name = QString::fromLatin1(toolClass);
        specified.insert(name);
        ToolCallTrace trace;
        const std::unique_ptr<CZqToolObject> tool = MakeToolMember(name, makers, &trace);
        ASSERT_TRUE(tool) << toolClass;
        EXPECT_EQ(tool->GetOpMode(), mode) << toolClass;
    }
    for (const QString &name : makers.Names() + ToolSeamNames())
        EXPECT_TRUE(specified.contains(name)) << name.toStdString() << " has no specified mode here";
}
