// The turning and mirroring tools reached from the program: their commands open their views
// with the real engines, and the rotate view takes its angle from the frame's own input bar.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "ShownFrame.h"
#include "ToolViewChecks.h"

#include "draw/tools/edit/CZqEntityMirrorTool.h"
#include "draw/tools/edit/CZqEntityRotateTool.h"
#include "draw/tools/edit/CZqEntitySymmetryTool.h"
#include "draw/tools/edit/CZqHVAlignTool.h"
#include "draw/views/family/CQoTableToolView.h"
#include "draw/views/family/CZhiNengInPutDlg.h"
#include "kernel/CZqLayer.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

// Pairs four command numbers with the class name of the view that must come up and a check on the
// type of its tool. A drawing is made first, because the commands act on the active document.
TEST(TurnAndMirrorToolsInFrame, TheCommandsOpenTheViewsWithTheirEngines)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(theApp.NewDrawing());
    const ToolCommandCase cases[] = {
        {32904, "CZqHVAlignView", IsToolOf<CZqHVAlignTool>},
        {32905, "CZqEntitySymmetryView", IsToolOf<CZqEntitySymmetryTool>},
        {32906, "CZqEntityMirrorView", IsToolOf<CZqEntityMirrorTool>},
        {32907, "CZqEntityRotateView", IsToolOf<CZqEntityRotateTool>},
    };
    ExpectCommandsOpenToolViews(*shown.frame, cases);
}

// The line starts at (60, 50), 10 to the right of the left click at (50, 50). Turned by 90 about
// that point, the offset (10, 0) becomes (0, 10), so the first point must land on (50, 60).
TEST(TurnAndMirrorToolsInFrame, TheRotateViewTurnsByTheAngleTypedInTheInputBar)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    CZqLayer &layer = document->Layer();
    const int id = AddPlainLine(layer, {{60, 50}, {70, 50}});
    // Stores a snapshot that already holds the line. The undo at the end then goes back to the
    // unturned line and not to an empty drawing.
    layer.DaoSaveTempFile();
    ASSERT_TRUE(shown.frame->commands().execute(32907));
    CQoTableToolView *view = ShownTableView(QStringLiteral("CZqEntityRotateView"));
    ASSERT_NE(view, nullptr);
    CZhiNengInPutDlg *bar = shown.frame->inputBar();
    ASSERT_NE(bar, nullptr);
    // The field starts at 0, so a turn of 90 can only come from the text set below.
    EXPECT_EQ(bar->m_editField1->text(), QStringLiteral("0"));

    // Selects the line by its id directly, without picking it with the mouse.
    layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
    // LayerToDevice changes its argument in place, hence the local point. Mouse events take whole
    // pixels, so the result is rounded.
    const auto device = [&](double x, double y) {
        CZqPoint pt(x, y, 0.0);
        view->LayerToDevice(pt);
        return QPoint(qRound(pt.x), qRound(pt.y));
    };
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, device(150, 150));
    bar->m_editField1->setText(QStringLiteral("90"));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, device(50, 50));

    const CZqCurve *turned = layer.GetCurveByInfo(id, ZQ_KIND_CURVE, 0);
    ASSERT_NE(turned, nullptr);
    EXPECT_NEAR(turned->GetPoint(0).x, 50.0, 1e-6);
    EXPECT_NEAR(turned->GetPoint(0).y, 60.0, 1e-6);
    shown.frame->commands().execute(32881);
    // Looked up by id again, so the check does not depend on the earlier pointer outliving the
    // undo.
    EXPECT_NEAR(layer.GetCurveByInfo(id, ZQ_KIND_CURVE, 0)->GetPoint(0).x, 60.0, 1e-6);
}
