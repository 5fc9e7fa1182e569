// A new drawing in the main frame shows in the free pen's tool view, and the frame's undo,
// zoom and press-frame commands act on it.
#include "CMainFrame.h"
#include "CRibbonStatusBar.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "DrawStrings.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "ShownFrame.h"

#include "draw/views/ViewRegistry.h"
#include "draw/views/base/CQoBaseView.h"
#include "kernel/CZqLayer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void AddOutline(CZqLayer &layer)
{
    const QList<QList<CZqPoint>> lines = {
        {CZqPoint(0, 0, 0), CZqPoint(300, 0, 0), CZqPoint(300, 200, 0), CZqPoint(0, 200, 0),
         CZqPoint(0, 0, 0)},
        {CZqPoint(0, 0, 0), CZqPoint(300, 200, 0)},
        {CZqPoint(150, 0, 0), CZqPoint(150, 200, 0)},
    };
    for (const QList<CZqPoint> &points : lines) {
        CZqCurve curve(1, 0, 1.0, 0x00FFFF);
        curve.SetIsDrawStaEndpt(0);
        for (const CZqPoint &p : points)
            curve.m_ptArray.append(p);
        layer.AddCurve(curve);
    }
}

} // namespace

TEST(ToolViewInFrame, ANewDrawingShowsInTheFreePenViewAndTheCommandsReachIt)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;

    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    QWidget *active = AfxGetActiveToolView();
    ASSERT_TRUE(active);
    EXPECT_EQ(ViewRegistry::ClassName(active), QStringLiteral("CZqFreePenView"));
    auto *view = qobject_cast<CQoBaseView *>(active);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetLayer(), &document->Layer());
    EXPECT_TRUE(view->IsRenderThreadRunning());

    CZqLayer &layer = document->Layer();
    layer.DaoSaveTempFile();
    AddOutline(layer);
    layer.DaoSaveTempFile();
    ViewRegistry::Actions(active)->ZoomToFit();
    EXPECT_GT(view->GetViewportExt().width(), 1000);

    auto *slider = qobject_cast<QSlider *>(frame.statusBarElements()->FindElement(32771));
    auto *pane = qobject_cast<QLabel *>(frame.statusBarElements()->FindElement(32772));
    ASSERT_TRUE(slider && pane);
    slider->setValue(150);
    EXPECT_EQ(pane->text(), QStringLiteral("600%"));
    EXPECT_EQ(view->GetViewRectTool().GetZoomFactorX(), 6.0);
    slider->setValue(100);
    QTest::mouseClick(pane, Qt::LeftButton);
    EXPECT_EQ(pane->text(), QStringLiteral("Auto"));
    EXPECT_EQ(slider->value(), 0);
    EXPECT_TRUE(view->GetViewRectTool().IsFitted());

    frame.commands().runUpdatePass();
    EXPECT_TRUE(frame.commands().action(32881)->isEnabled());
    EXPECT_FALSE(frame.commands().action(32882)->isEnabled());
    frame.commands().execute(32881);
    EXPECT_EQ(layer.GetCurveApt().GetSize(), 0);
    frame.commands().runUpdatePass();
    EXPECT_TRUE(frame.commands().action(32882)->isEnabled());
    frame.commands().execute(32882);
    EXPECT_EQ(layer.GetCurveApt().GetSize(), 3);

    const int pressFrame = PressFrameMode;
    frame.commands().execute(32993);
    EXPECT_NE(PressFrameMode, pressFrame);
    EXPECT_EQ(frame.commands().action(32993)->text(), QString::fromUtf8(PressFrameMode ? "压框" : "不压框"));
    frame.commands().execute(32993);
    EXPECT_EQ(PressFrameMode, pressFrame);

    // A drag over the middle line selects it.
    const auto device = [&](double x, double y) {
        CZqPoint pt(x, y, 0.0);
        view->LayerToDevice(pt);
        return QPoint(qRound(pt.x), qRound(pt.y));
    };
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, device(140, -10));
    for (const QPoint &at : {device(141, -9), device(160, 210)}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, device(160, 210));
    ASSERT_EQ(layer.GetDragInfoApt().GetSize(), 1);
    EXPECT_EQ(layer.GetDragInfoApt()[0].id, layer.GetCurveApt()[2].GetID());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->IsDirty(); }, 2000));
    QTest::qWait(100);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(frame.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-toolview-frame.png")));
}
