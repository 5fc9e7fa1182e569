// The freehand pen view with its real engine, driven by window events (no press at the window's
// corner, which QTest reads as its centre): a left drag adds one thinned curve as one undo
// step, a right drag lays a lasso that C and D cut from the topmost placed picture it meets.
#include "CZqFreeDrawTool.h"
#include "EditViewFixture.h"
#include "PicturePixels.h"

#include "kernel/CZqColor.h"
#include "kernel/FillColorRegion.h"

#include <gtest/gtest.h>

namespace {

struct FreeDrawFixture : EditViewFixture
{
    FreeDrawFixture()
    {
        Show(QStringLiteral("CZqFreeDrawView"), 600, 400);
        tool = view->MemberAs<CZqFreeDrawTool>(QStringLiteral("E"));
        tool->SetClock([this] { return now; });
        layer.DaoSaveTempFile();
        step = layer.GetCurFileIndex();
    }
    void Move(double x, double y, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Send(ToolMessage::MouseMove, Device(x, y), modifiers, held);
    }
    // A picture of w × h red pixels laid over the rectangle; its index.
    int AddPicture(double x0, double y0, double x1, double y1, int w = 100, int h = 100)
    {
        QImage red(w, h, QImage::Format_ARGB32);
        red.fill(QColor(255, 0, 0));
        DaoElementRegion picture;
        picture.bounds.SetStartPt(CZqPoint(x0, y0, 0.0));
        picture.bounds.SetEndPt(CZqPoint(x1, y1, 0.0));
        picture.picture = EncodePng(red);
        return layer.AddDaoElement(picture);
    }
    int Alpha(int picture, int x, int y)
    {
        return qAlpha(DecodePixels(layer.GetElementRegionApt()[picture].picture).pixel(x, y));
    }
    // A right drag through the points, one move each 40 ms.
    void Lasso(std::initializer_list<QPointF> points)
    {
        Send(ToolMessage::RButtonDown, Device(points.begin()->x(), points.begin()->y()));
        for (const QPointF &p : points) {
            now += 40;
            Move(p.x(), p.y(), Qt::RightButton);
        }
        Send(ToolMessage::RButtonUp, Device((points.end() - 1)->x(), (points.end() - 1)->y()));
    }

    CZqFreeDrawTool *tool = nullptr;
    quint32 now = 1000;
    int step = 0;
};

} // namespace

TEST(FreeDrawView, ALeftDragAddsOneThinnedCurveAsOneUndoStep)
{
    FreeDrawFixture fx;
    const QByteArray before = fx.layer.ToQodBytes();
    fx.Send(ToolMessage::LButtonDown, fx.Device(10, 10));
    for (int x = 10; x <= 110; ++x)
        fx.Move(x, 10, Qt::LeftButton);
    EXPECT_EQ(fx.tool->Stroke().size(), 101);
    fx.Send(ToolMessage::LButtonUp, fx.Device(110, 10));
    ASSERT_EQ(fx.layer.GetCurveApt().GetSize(), 1);
    const CZqCurve &curve = fx.Curve(0);
    ASSERT_EQ(curve.GetPtSize(), 11);
    EXPECT_DOUBLE_EQ(curve.GetPoint(0).x, 10.0);
    EXPECT_DOUBLE_EQ(curve.GetPoint(10).x, 110.0);
    EXPECT_GT(curve.GetID(), 0);
    EXPECT_EQ(curve.GetColor(), CZqColor::s_colorBase);
    EXPECT_TRUE(fx.tool->Stroke().isEmpty());
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step + 1);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
    const QByteArray after = fx.layer.ToQodBytes();
    EXPECT_TRUE(fx.view->OnViewCommand(EditUndoCommand));
    EXPECT_EQ(fx.layer.ToQodBytes(), before);
    EXPECT_TRUE(fx.view->OnViewCommand(EditUndoCommand + 1));
    EXPECT_EQ(fx.layer.ToQodBytes(), after);
}

TEST(FreeDrawView, AClickOrAStrokeWithAModifierAddsNothing)
{
    const struct
    {
        const char *name;
        Qt::KeyboardModifiers modifiers;
        int moves;
    } cases[] = {
        {"click", Qt::NoModifier, 0},
        {"one move", Qt::NoModifier, 1},
        {"Shift drag", Qt::ShiftModifier, 30},
        {"Ctrl drag", Qt::ControlModifier, 30},
    };
    for (const auto &c : cases) {
        FreeDrawFixture fx;
        fx.Send(ToolMessage::LButtonDown, fx.Device(10, 10), c.modifiers);
        for (int i = 1; i <= c.moves; ++i)
            fx.Move(10 + i, 10, Qt::LeftButton, c.modifiers);
        fx.Send(ToolMessage::LButtonUp, fx.Device(10 + c.moves, 10), c.modifiers);
        EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 0) << c.name;
        EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step) << c.name;
        EXPECT_EQ(fx.host.lostEdits, QStringList()) << c.name;
    }
}

TEST(FreeDrawView, TheLassoTakesAPointEveryThirtyMillisecondsAtMost)
{
    FreeDrawFixture fx;
    const struct
    {
        quint32 at;
        double x;
    } moves[] = {{100, 20}, {110, 30}, {140, 40}, {170, 50}, {171, 60}};
    fx.now = 0;
    for (const auto &m : moves) {
        fx.now = m.at;
        fx.Move(m.x, 20, Qt::RightButton);
    }
    // Exactly 30 ms after the last point is too early, 31 ms is not.
    EXPECT_EQ(fx.tool->Lasso(), QList<QPoint>({{20, 20}, {40, 20}, {60, 20}}));
    // Both buttons or a modifier add nothing; a right press starts the next lasso.
    fx.now = 500;
    fx.Move(70, 20, Qt::RightButton | Qt::LeftButton);
    fx.Move(80, 20, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(fx.tool->Lasso().size(), 3);
    fx.Send(ToolMessage::RButtonDown, fx.Device(90, 20));
    EXPECT_TRUE(fx.tool->Lasso().isEmpty());
}

TEST(FreeDrawView, CClearsTheLassoedInsideAndDKeepsItAlone)
{
    // Picture of 100 × 100 pixels over (10,10)-(210,210): two units a pixel.
    const struct
    {
        Qt::Key key;
        int inside;
        int outside;
        int corner;
        // The base view's D (thinning the drawing's curves) that follows finds nothing to store.
        int steps;
    } cases[] = {{Qt::Key_C, 0, 255, 255, 1}, {Qt::Key_D, 255, 0, 0, 1}};
    for (const auto &c : cases) {
        FreeDrawFixture fx;
        const int picture = fx.AddPicture(10, 10, 210, 210);
        fx.layer.DaoSaveTempFile();
        fx.step = fx.layer.GetCurFileIndex();
        fx.Lasso({{30, 30}, {130, 30}, {130, 130}, {30, 130}});
        ASSERT_EQ(fx.tool->Lasso().size(), 4);
        QTest::keyPress(fx.view.get(), c.key);
        EXPECT_EQ(fx.Alpha(picture, 35, 35), c.inside);
        EXPECT_EQ(fx.Alpha(picture, 80, 80), c.outside);
        EXPECT_EQ(fx.Alpha(picture, 5, 5), c.corner);
        EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step + c.steps);
        EXPECT_EQ(fx.host.lostEdits, QStringList());
        EXPECT_EQ(fx.tool->Lasso().size(), 4);
    }
}

TEST(FreeDrawView, TheTopmostPictureTheLassoMeetsIsCutAndBadBytesChangeNothing)
{
    FreeDrawFixture fx;
    const int lower = fx.AddPicture(10, 10, 110, 110);
    const int upper = fx.AddPicture(60, 60, 160, 160);
    const int away = fx.AddPicture(300, 300, 400, 400);
    fx.Lasso({{70, 70}, {100, 70}, {100, 100}, {70, 100}});
    EXPECT_EQ(fx.tool->FindLassoedPicture(), upper);
    EXPECT_TRUE(fx.tool->EraseInsideLasso());
    EXPECT_EQ(fx.Alpha(upper, 20, 20), 0);
    EXPECT_EQ(fx.Alpha(lower, 80, 80), 255);
    EXPECT_EQ(fx.Alpha(away, 50, 50), 255);

    fx.layer.GetElementRegionApt()[upper].picture = QByteArray("not a picture");
    const QByteArray before = fx.layer.ToQodBytes();
    EXPECT_FALSE(fx.tool->KeepInsideLasso());
    EXPECT_EQ(fx.layer.ToQodBytes(), before);

    fx.Lasso({{500, 500}, {520, 500}, {520, 520}});
    EXPECT_EQ(fx.tool->FindLassoedPicture(), -1);
}
