// The circular array, cross arrange, system delete and freehand pen reached from the program:
// their commands open their views with the real engines, and a circular array made in the main
// frame adds its copies as one undo step.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "ShownFrame.h"
#include "ToolViewChecks.h"

#include "draw/tools/edit/CZqFreeDrawTool.h"
#include "draw/tools/edit/CZqSystemDelTool.h"
#include "draw/tools/pen/CZqCrossPtPaiLieTool.h"
#include "draw/tools/sewing/CCircularArrayDlg.h"
#include "draw/tools/sewing/CZqHuaWeiTool.h"
#include "kernel/CZqLayer.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

TEST(ArrayAndDeleteToolsInFrame, TheCommandsOpenTheViewsWithTheirEngines)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(theApp.NewDrawing());
    // Each row pairs a command number with the class name of the view it must open and a check on
    // the type of the engine behind that view.
    const ToolCommandCase cases[] = {
        {33157, "CZqHuaWeiView", IsToolOf<CZqHuaWeiTool>},
        {33158, "CZqCrossPtPaiLieView", IsToolOf<CZqCrossPtPaiLieTool>},
        {32909, "CZqSystemDelView", IsToolOf<CZqSystemDelTool>},
        {33133, "CZqFreeDrawView", IsToolOf<CZqFreeDrawTool>},
    };
    ExpectCommandsOpenToolViews(*shown.frame, cases);
}

TEST(ArrayAndDeleteToolsInFrame, ACircularArrayAddsItsCopiesAsOneUndoStep)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    CZqLayer &layer = document->Layer();
    const int id = AddPlainLine(layer, {{110, 100}, {120, 100}});
    // The source line must be in a snapshot of its own, or the undo below would have no state with
    // one curve to return to.
    layer.DaoSaveTempFile();
    ASSERT_TRUE(shown.frame->commands().execute(33157));
    CQoTableToolView *view = ShownTableView(QStringLiteral("CZqHuaWeiView"));
    ASSERT_NE(view, nullptr);

    layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, DeviceOf(view, 200, 150));
    // The start value of -1 shows up in the later check if the dialog's runner is not reached at
    // all.
    int shownCopies = -1;
    // The runner takes the place of the shown dialog during the left click that sets the centre.
    // Typing 4 must update the engine's preview at once: 4 places less the source line leave 3
    // copies. Returning 1 accepts the dialog.
    CCircularArrayDlg::SetRunner([&](CCircularArrayDlg &dialog) {
        dialog.countEdit->setText(QStringLiteral("4"));
        shownCopies = view->MemberAs<CZqHuaWeiTool>(QStringLiteral("E"))->Copies().size();
        return 1;
    });
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, DeviceOf(view, 100, 100));
    // The runner is static and holds references to locals of this test, so it is removed before
    // they go out of scope.
    CCircularArrayDlg::SetRunner(nullptr);
    EXPECT_EQ(shownCopies, 3);
    EXPECT_EQ(layer.GetCurveApt().GetSize(), 4);
    shown.frame->commands().execute(32881);
    EXPECT_EQ(layer.GetCurveApt().GetSize(), 1);
}
