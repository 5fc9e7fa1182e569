// The all-over fill reached from the program: command 33042 opens its view over the real
// engine, and strokes drawn in the main frame place the motif as one undo step.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "ShownFrame.h"
#include "ToolViewChecks.h"

#include "draw/tools/lines/CZqMandiTool.h"
#include "kernel/CZqLayer.h"

#include <QTest>

#include <gtest/gtest.h>

// The frame is shown and a drawing made before the command runs, since the opened view works on
// the active drawing.
TEST(AllOverFillInFrame, StrokesDrawnInTheFramePlaceTheMotifAsOneUndoStep)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    CZqLayer &layer = document->Layer();
    const int motif = AddPlainLine(layer, {{0, 0}, {10, 0}, {10, 20}});
    // The motif is put into a snapshot before the stroke, so that the undo at the end falls back
    // to one curve and not to an empty drawing.
    layer.DaoSaveTempFile();
    const ToolCommandCase cases[] = {{33042, "CZqMandiView", IsToolOf<CZqMandiTool>}};
    ExpectCommandsOpenToolViews(*shown.frame, cases);
    CQoTableToolView *view = ShownTableView(QStringLiteral("CZqMandiView"));
    ASSERT_NE(view, nullptr);

    // The drag list entry stands for a framed motif. The right click takes it, the two left clicks
    // draw a stroke from (100,100) to (100,60), and the last right click ends it.
    layer.GetDragInfoApt().append(GetInfoBy3Val(motif, ZQ_KIND_CURVE, 0));
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, DeviceOf(view, 5, 20));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, DeviceOf(view, 100, 100));
    QTest::mouseMove(view, DeviceOf(view, 100, 80));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, DeviceOf(view, 100, 60));
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, DeviceOf(view, 150, 150));
    ASSERT_EQ(layer.GetCurveApt().GetSize(), 2);
    // This refers into the layer's curve array, so it is read before the undo takes the curve
    // away.
    const CZqCurve &copy = layer.GetCurveApt()[1];
    ASSERT_EQ(copy.GetPtSize(), 3);
    EXPECT_NEAR(copy.GetPoint(0).x, 90, 1e-9);
    EXPECT_NEAR(copy.GetPoint(2).y, 100, 1e-9);
    EXPECT_TRUE(document->IsModified());
    shown.frame->commands().execute(32881);
    EXPECT_EQ(layer.GetCurveApt().GetSize(), 1);
}
