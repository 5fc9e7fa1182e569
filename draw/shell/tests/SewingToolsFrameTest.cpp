// The topstitch, topstitch refresh, fitting adjustment, seam-walk, punch-hole and pattern stitch tools
// reached from the program: their commands open their views with the real engines, and a topstitch made there
// is one step of the frame's undo.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "ProgramSettings.h"
#include "ShownFrame.h"
#include "ToolViewChecks.h"
#include "draw/views/base/CQoViewHost.h"

#include "draw/tools/sewing/CZqDaKongTool.h"
#include "draw/tools/sewing/CZqHuaYangXTool.h"
#include "draw/tools/sewing/CZqJiMingXianTool.h"
#include "draw/tools/sewing/CZqJiaFengTool.h"
#include "draw/tools/sewing/CZqRefreshJMXTool.h"
#include "draw/tools/sewing/CZqZipSewTool.h"
#include "draw/tools/sewing/PunchHoleSettings.h"
#include "draw/views/family/CQoTableToolView.h"
#include "draw/views/family/CZhiNengInPutDlg.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqMeasure.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

TEST(SewingToolsInFrame, TheCommandsOpenTheViewsWithTheirEngines)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(theApp.NewDrawing());
    // Each row holds the menu command, the class name of the view it must open and a check that
    // the view's engine is of the given tool class.
    const ToolCommandCase cases[] = {
        {32949, "CZqJiMingXianView", IsToolOf<CZqJiMingXianTool>},
        {32950, "CZqRefreshJMXView", IsToolOf<CZqRefreshJMXTool>},
        {32938, "CZqJiaFengView", IsToolOf<CZqJiaFengTool>},
        {32940, "CZqZipSewView", IsToolOf<CZqZipSewTool>},
        {32946, "CZqDaKongView", IsToolOf<CZqDaKongTool>},
        {33083, "CZqHuaYangXView", IsToolOf<CZqHuaYangXTool>},
    };
    ExpectCommandsOpenToolViews(*shown.frame, cases);
}

TEST(SewingToolsInFrame, ThePunchHoleRecordIsTheApplicationsStoredOne)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    PunchHoleSettings &stored = theApp.m_toolSettings.Get<PunchHoleSettings>();
    // theApp outlives this test, so the record is put back at the end to keep the type 5 from
    // reaching later tests.
    const PunchHoleSettings saved = stored;
    stored.nKongType = 5;
    PunchHoleSettings &reached = shown.frame->viewHost().Settings<PunchHoleSettings>();
    // Comparing addresses is the real check, since a copy taken after the change would also hold
    // 5.
    EXPECT_EQ(&reached, &stored);
    EXPECT_EQ(reached.nKongType, 5);
    stored = saved;
}

TEST(SewingToolsInFrame, ATopstitchMadeInItsViewIsOneUndoStep)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    CZqLayer &layer = document->Layer();
    CZqCurve seam(1, 0, 1.0, 0xFFFFFF);
    seam.m_ptArray.append(CZqPoint(100, 100, 0));
    seam.m_ptArray.append(CZqPoint(600, 100, 0));
    const int id = layer.AddCurve(seam);
    // The snapshot is taken with the seam in it, and curves is counted after that. The undo at the
    // end must come back to this state, with the seam still there.
    layer.DaoSaveTempFile();
    const int curves = layer.GetCurveApt().GetSize();
    ASSERT_TRUE(shown.frame->commands().execute(32949));
    CQoTableToolView *view = ShownTableView(QStringLiteral("CZqJiMingXianView"));
    ASSERT_NE(view, nullptr);
    // The engine starts the input bar at a length of 0 in the program's unit.
    CZhiNengInPutDlg *bar = shown.frame->inputBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_editField1->text(), CZqMeasure::lenunit(0, 0, 0.0, 1));
    EXPECT_EQ(bar->m_editField2->text(), QStringLiteral("0"));
    EXPECT_EQ(bar->m_editField3->text(), QStringLiteral("0"));

    // The seam is put into the selection directly, so the single click below only has to place the
    // line.
    layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, -1));
    CZqPoint click(350, 130, 0.0);
    // Converts the point in place from drawing to device coordinates, which is why click is not
    // const; the mouse event then needs whole pixels.
    view->LayerToDevice(click);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(qRound(click.x), qRound(click.y)));
    ASSERT_EQ(layer.GetCurveApt().GetSize(), curves + 1);
    ASSERT_EQ(layer.GetTopstitchApt().size(), 1);
    // The topstitch list gives only the id here; the points belong to an ordinary curve of the
    // layer, which is why the curve count rose by one.
    const CZqCurve *line = layer.GetCurveByInfo(layer.GetTopstitchApt()[0].id, ZQ_KIND_CURVE, -1);
    ASSERT_NE(line, nullptr);
    // The new line remembers the seam it was made from.
    EXPECT_EQ(line->m_topstitch.source.id, id);
    // The seam runs level from (100, 100) to (600, 100), so a line parallel to it has the same y
    // at both ends.
    EXPECT_NEAR(line->GetPoint(0).y, line->GetPoint(1).y, 1e-9);
    // The tool must have saved its own snapshot by now, as the test does not save one after the
    // click.
    EXPECT_TRUE(layer.IsSnapshotCurrent());
    // The frame with the seam and its topstitch line, for the eye.
    view->OnDraw();
    QTest::qWait(100);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    shown.frame->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/topstitch-in-frame.png"));

    // One undo has to remove both the curve and its entry in the topstitch list; if the tool had
    // saved two steps, one of the checks below could fail.
    shown.frame->commands().execute(32881);
    EXPECT_EQ(layer.GetCurveApt().GetSize(), curves);
    EXPECT_TRUE(layer.GetTopstitchApt().isEmpty());
}
