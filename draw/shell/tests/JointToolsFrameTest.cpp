// The butt joint and the symmetric modification reached from the program: their palette
// commands open their views over the real engines, and a joint made there is one undo step of
// the frame.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "FrameCommands.h"
#include "ShownFrame.h"
#include "ToolViewChecks.h"

#include "draw/tools/edit/CZqPingJieTool.h"
#include "draw/tools/edit/CZqSymModifyTool.h"
#include "kernel/CZqLayer.h"

#include <QTest>

#include <gtest/gtest.h>

// Each of the two views is reached by two command numbers, so both numbers of a pair have to end
// in the same view class and the same engine type.
TEST(JointToolsInFrame, TheCommandsOpenTheViewsWithTheirEngines)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(theApp.NewDrawing());
    const ToolCommandCase cases[] = {
        {32937, "CZqPingJieView", IsToolOf<CZqPingJieTool>},
        {33079, "CZqPingJieView", IsToolOf<CZqPingJieTool>},
        {32939, "CZqSymModifyView", IsToolOf<CZqSymModifyTool>},
        {33076, "CZqSymModifyView", IsToolOf<CZqSymModifyTool>},
    };
    ExpectCommandsOpenToolViews(*shown.frame, cases);
}

TEST(JointToolsInFrame, AJointMadeInTheFrameIsTakenBackByItsUndo)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    CZqLayer &layer = document->Layer();
    // A level edge 10 units long, small enough that the change of both length and direction shows
    // in the end points.
    CZqCurve edge(1, 0, 1.0, 0x00FFFF);
    edge.SetIsDrawStaEndpt(0);
    edge.m_ptArray.append(CZqPoint(60, 50, 0));
    edge.m_ptArray.append(CZqPoint(70, 50, 0));
    const int id = layer.AddCurve(edge);
    // The layer with the unjoined edge is saved as a step first, which gives the undo at the end a
    // state to return to.
    layer.DaoSaveTempFile();
    ASSERT_TRUE(shown.frame->commands().execute(32937));
    CQoTableToolView *view = ShownTableView(QStringLiteral("CZqPingJieView"));
    ASSERT_NE(view, nullptr);
    const auto device = [view](double x, double y) { return DeviceOf(view, x, y); };
    // The edge goes straight into the layer's selection list instead of being picked with the
    // mouse. The right click that follows lands well away from it, before the four points are
    // given.
    layer.GetLInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, device(150, 150));
    // The edge onto (80,80)-(80,100): twice as long and upright.
    for (const QPoint &click : {device(60, 50), device(70, 50), device(80, 80), device(80, 100)})
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, click);

    // The curve is looked up by its id in the layer, because the local edge was just the source
    // for AddCurve.
    const CZqCurve *joined = layer.GetCurveByInfo(id, ZQ_KIND_CURVE, 0);
    ASSERT_NE(joined, nullptr);
    // The clicks pair up in order: (60,50) goes to (80,80) and (70,50) to (80,100), so the length
    // grows from 10 to 20.
    EXPECT_NEAR(joined->GetPoint(0).x, 80.0, 1e-6);
    EXPECT_NEAR(joined->GetPoint(0).y, 80.0, 1e-6);
    EXPECT_NEAR(joined->GetPoint(1).x, 80.0, 1e-6);
    EXPECT_NEAR(joined->GetPoint(1).y, 100.0, 1e-6);
    shown.frame->commands().execute(32881);
    // The curve is fetched again here, as the pointer joined may no longer be valid once the undo
    // has put the earlier layer back.
    EXPECT_NEAR(layer.GetCurveByInfo(id, ZQ_KIND_CURVE, 0)->GetPoint(0).x, 60.0, 1e-6);
}
