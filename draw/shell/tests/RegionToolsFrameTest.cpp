// The cut-piece extraction and region dig views reached from the program: the tool switch and
// the ribbon's "提取裁片" open the extraction view, "提取放大" the dig view, each with its real
// engine; N in the dig view opens the copy as a new small drawing of the sewing drawing, in a
// folder of its own beside an existing one of that name, which stays as it was.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "ShownFrame.h"
#include "ToolViewChecks.h"

#include "draw/tools/edit/CZqCPTiquTool.h"
#include "draw/tools/edit/CZqDigRegionTool.h"
#include "draw/views/base/ViewRegistry.h"
#include "draw/views/family/CQoTableToolView.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

// Two routes lead to these views. SwitchTool with 38 has to open the extraction view, then four
// command ids are run through the frame. Three of the ids belong to the dig view and one to the
// extraction view, and each row pairs the view's name with a check of its engine type.
TEST(RegionToolsInFrame, TheToolSwitchAndTheRibbonOpenTheViewsWithTheirEngines)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(theApp.NewDrawing());
    shown.frame->SwitchTool(38);
    CQoTableToolView *extraction = ShownTableView(QStringLiteral("CZqCPTiquView"));
    ASSERT_NE(extraction, nullptr);
    EXPECT_NE(extraction->MemberAs<CZqCPTiquTool>(QStringLiteral("E")), nullptr);
    const ToolCommandCase cases[] = {{32936, "CZqDigRegionView", IsToolOf<CZqDigRegionTool>},
                                     {33113, "CZqDigRegionView", IsToolOf<CZqDigRegionTool>},
                                     {33154, "CZqDigRegionView", IsToolOf<CZqDigRegionTool>},
                                     {33226, "CZqCPTiquView", IsToolOf<CZqCPTiquTool>}};
    ExpectCommandsOpenToolViews(*shown.frame, cases);
}

// Works the dig view as a user would: drag a region, right-click to make the copies, press N. The
// checks then follow the copies into the new document and confirm that the source drawing is
// unchanged.
TEST(RegionToolsInFrame, NOpensTheCopyAsASmallDrawingInAFreshFolder)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    MessageBoxRecorder boxes;
    CSketchloomDoc *source = theApp.NewDrawing();
    ASSERT_TRUE(source);
    source->m_nDocType = CZqDigRegionTool::kSewingDrawing;
    source->m_strMID = QStringLiteral("SRC-1");
    CZqLayer &layer = source->Layer();
    // The line runs at y = 40 from x = 0 to 150, so it crosses the region dragged below, from (20,
    // 20) to (100, 60), and sticks out on both sides.
    CZqCurve line(1, 0, 1.0, 0x00FFFF);
    line.Add(CZqPoint(0, 40, 0), 1);
    line.Add(CZqPoint(150, 40, 0), 1);
    const int id = layer.AddCurve(line);
    layer.DaoSaveTempFile();
    const QString title = QStringLiteral("缝制样式图小图00");
    const QString taken = theApp.m_strProgramFolder + QStringLiteral("File/TempFile/") + title;
    // With this folder present the plain title is taken, so the new drawing's folder has to become
    // the title with "~2" added.
    ASSERT_TRUE(QDir().mkpath(taken));
    QFile other(taken + QStringLiteral("/other.qod"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("another drawing");
    other.close();

    ASSERT_TRUE(shown.frame->commands().execute(33154));
    CQoTableToolView *view = ShownTableView(QStringLiteral("CZqDigRegionView"));
    ASSERT_NE(view, nullptr);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, DeviceOf(view, 20, 20));
    QTest::mouseMove(view, DeviceOf(view, 60, 40));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, DeviceOf(view, 100, 60));
    // The selection is set by hand to the one curve, so the right click works on that curve
    // whatever the drag left in the list.
    layer.GetDragInfoApt().clear();
    layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, DeviceOf(view, 60, 40));
    ASSERT_EQ(view->MemberAs<CZqDigRegionTool>(QStringLiteral("E"))->Copies().size(), 5);
    QTest::keyClick(view, Qt::Key_N);

    CSketchloomDoc *small = AfxGetActiveDoc();
    ASSERT_NE(small, nullptr);
    // Without this stop the checks below could be reading the source drawing itself.
    ASSERT_NE(small, source);
    EXPECT_EQ(small->m_nDocType, CZqDigRegionTool::kSmallDrawing);
    // The new drawing goes by its own file key, while the source's "SRC-1" moves to
    // m_strSubSourceKey.
    EXPECT_EQ(small->m_strMID, small->Layer().GetFileKey());
    EXPECT_EQ(small->m_strSubSourceKey, QStringLiteral("SRC-1"));
    EXPECT_EQ(small->GetTitle(), title);
    EXPECT_EQ(small->Layer().GetFileName(), title);
    EXPECT_EQ(small->Layer().GetCurveApt().GetSize(), 5);
    EXPECT_EQ(QDir::cleanPath(small->Layer().GetTempFolder()), QDir::cleanPath(taken + QStringLiteral("~2")));
    EXPECT_TRUE(QFile::exists(taken + QStringLiteral("/other.qod"))) << "the folder of that name stays";
    // The five pieces are in the small drawing; the source still has its single line.
    EXPECT_EQ(layer.GetCurveApt().GetSize(), 1);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}
