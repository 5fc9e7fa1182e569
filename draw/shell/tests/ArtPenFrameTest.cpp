// The art pen reached from the program: command 33032 opens its view over the real engine, and
// a drag in the main frame adds the stroke's outlines and caps as one undo step.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "ShownFrame.h"
#include "ToolViewChecks.h"

#include "draw/tools/lines/CZqArtPenTool.h"
#include "kernel/CZqLayer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

TEST(ArtPenInFrame, ADragInTheFrameAddsTheStrokeAsOneUndoStep)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    CZqLayer &layer = document->Layer();
    const ToolCommandCase cases[] = {{33032, "CZqArtPenView", IsToolOf<CZqArtPenTool>}};
    ExpectCommandsOpenToolViews(*shown.frame, cases);
    CQoTableToolView *view = ShownTableView(QStringLiteral("CZqArtPenView"));
    ASSERT_NE(view, nullptr);
    auto *tool = view->MemberAs<CZqArtPenTool>(QStringLiteral("E"));
    qint64 now = 0;
    tool->SetClock([&now] { return now += 40; });
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, DeviceOf(view, 20, 50));
    for (int x = 20; x <= 140; x += 10) {
        const QPointF at(DeviceOf(view, x, 50));
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, DeviceOf(view, 140, 50));
    EXPECT_GE(layer.GetCurveApt().GetSize(), 2);
    EXPECT_TRUE(document->IsModified());
    shown.frame->commands().execute(32881);
    EXPECT_EQ(layer.GetCurveApt().GetSize(), 0);
}
