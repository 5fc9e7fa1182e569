// The reshaping tools reached from the program: their commands open their views with the real
// engines, and the overall stretch takes its factor from the frame's own input bar.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "ShownFrame.h"
#include "ToolViewChecks.h"

#include "draw/tools/edit/CZqCaiKaiTool.h"
#include "draw/tools/edit/CZqCurveBreakTool.h"
#include "draw/tools/edit/CZqPtMoveTool.h"
#include "draw/tools/edit/CZqScaleTool.h"
#include "draw/views/family/CQoTableToolView.h"
#include "draw/views/family/CZhiNengInPutDlg.h"
#include "kernel/CZqLayer.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

TEST(ReshapeToolsInFrame, TheCommandsOpenTheViewsWithTheirEngines)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(theApp.NewDrawing());
    const ToolCommandCase cases[] = {
        {32933, "CZqScaleView", IsToolOf<CZqScaleTool>},
        {32908, "CZqPtMoveView", IsToolOf<CZqPtMoveTool>},
        {32948, "CZqCurveBreakView", IsToolOf<CZqCurveBreakTool>},
        {32935, "CZqCaiKaiView", IsToolOf<CZqCaiKaiTool>},
    };
    ExpectCommandsOpenToolViews(*shown.frame, cases);
}

// The stretch works about the middle of the line. From x = 20 to 120 the middle is 70 and the half
// length 50; factor 2 makes that 100, so the ends land on -30 and 170.
TEST(ReshapeToolsInFrame, TheOverallStretchTakesItsFactorFromTheInputBar)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    CZqLayer &layer = document->Layer();
    const int id = AddPlainLine(layer, {{20, 20}, {120, 20}});
    layer.DaoSaveTempFile();
    ASSERT_TRUE(shown.frame->commands().execute(32933));
    CQoTableToolView *view = ShownTableView(QStringLiteral("CZqScaleView"));
    ASSERT_NE(view, nullptr);

    layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
    // LayerToDevice changes the point it is given, so a local copy is converted and then rounded
    // to whole pixels for the mouse event.
    const auto device = [&](double x, double y) {
        CZqPoint pt(x, y, 0.0);
        view->LayerToDevice(pt);
        return QPoint(qRound(pt.x), qRound(pt.y));
    };
    // The first right click leaves the input bar showing the neutral factor 1.0; the second, after
    // the field is set to 2, applies the stretch. Both are needed, in this order.
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, device(200, 150));
    CZhiNengInPutDlg *bar = shown.frame->inputBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_editField1->text(), QStringLiteral("1.0"));
    bar->m_editField1->setText(QStringLiteral("2"));
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, device(200, 150));

    const CZqCurve *stretched = layer.GetCurveByInfo(id, ZQ_KIND_CURVE, 0);
    ASSERT_NE(stretched, nullptr);
    EXPECT_DOUBLE_EQ(stretched->GetPoint(0).x, -30.0);
    EXPECT_DOUBLE_EQ(stretched->GetPoint(1).x, 170.0);
    // The field has to fall back to 1.0 once the factor is used, so a following stretch does not
    // start from 2.
    EXPECT_EQ(bar->m_editField1->text(), QStringLiteral("1.0"));
    // The curve is looked up again by its id after this command, and its first point has to be
    // back at 20.
    shown.frame->commands().execute(32881);
    EXPECT_DOUBLE_EQ(layer.GetCurveByInfo(id, ZQ_KIND_CURVE, 0)->GetPoint(0).x, 20.0);
}
