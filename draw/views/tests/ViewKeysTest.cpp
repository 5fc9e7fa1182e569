// The base view's keys, selection groups, undo and redo, the ribbon's zoom commands and the
// snapping of mouse points, on a shown view.
#include "ViewTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Lines A (10,10)-(40,10) and B (10,30)-(40,30) with a snapshot of them.
struct KeysFixture : ViewFixture
{
    KeysFixture()
    {
        a = AddLine(10, 10, 40, 10);
        b = AddLine(10, 30, 40, 30);
        layer.DaoSaveTempFile();
        Show();
    }
    void Pick(double x, double y)
    {
        QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, Device(x, y));
        Move(x + 0.2, y + 0.2, Qt::LeftButton);
        QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, Device(x + 0.2, y + 0.2));
    }
    QString Snapshot(int n) const { return folder.path() + QStringLiteral("/f%1.qod").arg(n); }

    int a = 0, b = 0;
};

bool UndoEnabled(const CQoBaseView &view)
{
    bool enabled = true;
    view.OnUpdateEditUndo(enabled);
    return enabled;
}

bool RedoEnabled(const CQoBaseView &view)
{
    bool enabled = true;
    view.OnUpdateEditRedo(enabled);
    return enabled;
}

} // namespace

TEST(ViewKeys, CtrlDigitStoresTheSelectionAndTheDigitRecallsIt)
{
    KeysFixture fx;
    fx.Pick(25, 10.5);
    ASSERT_EQ(fx.Ids(fx.layer.GetLInfoApt()), QList<int>{fx.a});
    fx.Key(Qt::Key_3, Qt::ControlModifier);
    fx.Key(Qt::Key_Escape);
    fx.Pick(25, 30.5);
    ASSERT_EQ(fx.Ids(fx.layer.GetLInfoApt()), QList<int>{fx.b});

    fx.Key(Qt::Key_3);
    EXPECT_EQ(fx.Ids(fx.layer.GetLInfoApt()), QList<int>{fx.a});
    EXPECT_EQ(fx.layer.GetCurveApt()[0].GetSelState(), 1);
    EXPECT_EQ(fx.layer.GetCurveApt()[1].GetSelState(), 0);
    // An empty group recalls nothing; an empty selection stores nothing.
    fx.Key(Qt::Key_4);
    EXPECT_EQ(fx.Ids(fx.layer.GetLInfoApt()), QList<int>{fx.a});
    fx.Key(Qt::Key_Escape);
    fx.Key(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(fx.Ids(fx.view->GetSelectionGroup(3)), QList<int>{fx.a});
}

TEST(ViewKeys, UndoAndRedoRestoreTheLayerAndTrace)
{
    KeysFixture fx;
    fx.Drag(5, 5, 45, 35);
    fx.Key(Qt::Key_Delete);
    ASSERT_EQ(fx.layer.GetCurveApt().GetSize(), 0);
    EXPECT_TRUE(UndoEnabled(*fx.view));
    EXPECT_FALSE(RedoEnabled(*fx.view));

    fx.host.traces.clear();
    fx.view->OnEditUndo();
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 2);
    EXPECT_EQ(fx.host.traces, (QStringList{
                                  QStringLiteral("撤销前当前文件下标: 3, 撤销前当前文件的总数: 3"),
                                  QStringLiteral("撤销前路径：") + fx.Snapshot(3),
                                  QStringLiteral("撤销后当前文件下标: 2, 撤销后当前文件的总数: 3"),
                                  QStringLiteral("撤销后路径：") + fx.Snapshot(2),
                              }));
    EXPECT_TRUE(UndoEnabled(*fx.view));
    EXPECT_TRUE(RedoEnabled(*fx.view));

    fx.host.traces.clear();
    fx.view->OnEditRedo();
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 0);
    EXPECT_EQ(fx.host.traces, (QStringList{
                                  QStringLiteral("恢复前当前文件下标: 2, 恢复前当前文件的总数: 3"),
                                  QStringLiteral("恢复前路径：") + fx.Snapshot(2),
                                  QStringLiteral("恢复后当前文件下标: 3, 恢复后当前文件的总数: 3"),
                                  QStringLiteral("恢复后路径：") + fx.Snapshot(3),
                              }));
    EXPECT_FALSE(RedoEnabled(*fx.view));

    // While the layer is in redo state both do nothing and the handlers leave the state.
    fx.layer.SetReDoState(1);
    fx.host.traces.clear();
    fx.view->OnEditUndo();
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 0);
    EXPECT_TRUE(fx.host.traces.isEmpty());
    EXPECT_TRUE(RedoEnabled(*fx.view));
    fx.layer.SetReDoState(0);
}

TEST(ViewKeys, OneUndoAfterDRestoresTheDrawing)
{
    KeysFixture fx;
    // A curve too short to keep and a line with collinear points to thin.
    fx.AddLine(100, 100, 100.0002, 100);
    CZqCurve many(1, 0, 1.0, 255);
    for (int i = 0; i <= 40; ++i)
        many.m_ptArray.append(CZqPoint(10 + i, 60, 0.0));
    fx.layer.AddCurve(many);
    fx.layer.DaoSaveTempFile();
    const int index = fx.layer.GetCurFileIndex();

    fx.Key(Qt::Key_D);
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 3);
    EXPECT_LT(fx.layer.GetCurveApt()[2].GetPtSize(), 41);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), index + 1);

    fx.view->OnEditUndo();
    ASSERT_EQ(fx.layer.GetCurveApt().GetSize(), 4);
    EXPECT_EQ(fx.layer.GetCurveApt()[3].GetPtSize(), 41);
}

TEST(ViewKeys, ZoomBoxSliderAndPaneHandTheirFactorsToTheViewRectTool)
{
    KeysFixture fx;
    CZqViewRectTool &zoom = fx.view->GetViewRectTool();
    fx.host.zoomText = QStringLiteral("150");
    fx.view->OnViewCommand(32875);
    EXPECT_EQ(zoom.GetZoomFactorX(), 1.5);
    EXPECT_EQ(fx.host.zoomText, QStringLiteral("150%"));
    EXPECT_EQ(fx.view->GetViewportExt(), QSize(1500, 1500));

    for (const char *ignored : {"150%", "abc"}) {
        fx.host.zoomText = QString::fromLatin1(ignored);
        fx.view->OnViewCommand(32875);
        EXPECT_EQ(zoom.GetZoomFactorX(), 1.5) << ignored;
        EXPECT_EQ(fx.host.zoomText, QString::fromLatin1(ignored));
    }

    fx.host.zoomText = QStringLiteral("10%");
    fx.view->OnViewCommand(32875);
    EXPECT_EQ(zoom.GetZoomFactorX(), 0.10000000149011612);

    fx.host.sliderPos = 150;
    fx.view->OnViewCommand(32771);
    EXPECT_EQ(fx.host.paneText, QStringLiteral("600%"));
    EXPECT_EQ(zoom.GetZoomFactorX(), 6.0);

    fx.host.sliderPos = 100;
    fx.view->OnViewCommand(32772);
    EXPECT_EQ(fx.host.paneText, QStringLiteral("Auto"));
    EXPECT_EQ(fx.host.sliderPos, 0);
    EXPECT_TRUE(zoom.IsFitted());

    EXPECT_FALSE(fx.view->OnViewCommand(12345));
}

TEST(ViewKeys, FitShowsTheWholeDrawingWithItsMargin)
{
    KeysFixture fx;
    fx.view->ZoomToFit();
    // 30 x 20 mm in 400 x 300 pixels less 100 each way: 300 / 30 = 10 pixels per mm.
    EXPECT_EQ(fx.view->GetViewportExt(), QSize(10000, 10000));
    const QPoint centre = fx.Device(25, 20);
    EXPECT_LE(std::abs(centre.x() - 200), 1);
    EXPECT_LE(std::abs(centre.y() - 150), 1);
}

TEST(ViewSnap, SnapsWithinFivePixelsOfALineUnlessSwitchedOff)
{
    KeysFixture fx;
    CZqPoint empty(100, 100, 0.0);
    EXPECT_EQ(fx.view->SnapPoint(&empty, CQoBaseView::kSnapRadius), 0);
    EXPECT_EQ(empty.x, 100.0);
    EXPECT_EQ(empty.y, 100.0);

    // 2 pixels (1 mm) off A: the point becomes the kernel's near point on A.
    CZqPoint near(25.3, 11, 0.0);
    ASSERT_EQ(fx.view->SnapPoint(&near, CQoBaseView::kSnapRadius), 1);
    CZqPoint kernelNear(25.3, 11, 0.0), second;
    ASSERT_TRUE(fx.layer.OnIsNearPt(kernelNear, 3.75, second, 0.0, QString()));
    EXPECT_EQ(near.x, kernelNear.x);
    EXPECT_EQ(near.y, kernelNear.y);
    EXPECT_EQ(near.z, 0.0);
    EXPECT_EQ(fx.view->GetSnapPoint().y, kernelNear.y);

    fx.Key(Qt::Key_F2);
    CZqPoint raw(25.3, 11, 0.0);
    EXPECT_EQ(fx.view->SnapPoint(&raw, CQoBaseView::kSnapRadius), 0);
    EXPECT_EQ(raw.y, 11.0);
    fx.Key(Qt::Key_F2);
    EXPECT_EQ(fx.view->SnapPoint(&raw, CQoBaseView::kSnapRadius), 1);
}

TEST(ViewSnap, NothingSnapsBeforeTheFirstRender)
{
    ViewFixture fx;
    fx.AddLine(10, 10, 40, 10);
    SelectTestView view(&fx.document);
    view.OnInitialUpdate();
    CZqPoint pt(25, 10, 0.0);
    EXPECT_EQ(view.SnapPoint(&pt, CQoBaseView::kSnapRadius), 0);
    EXPECT_EQ(view.SnapPoint(nullptr, CQoBaseView::kSnapRadius), 0);
}
