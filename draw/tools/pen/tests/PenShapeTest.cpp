// Rectangles and ellipses driven through the free pen: a Shift-click (or a click with width and
// height typed) fixes the first corner, the mouse drags the opposite one, a second click stores
// the shape; Z makes it square or round, Ctrl switches to the ellipse.
#include "PenTestSupport.h"

#include "kernel/CZqMeasure.h"
#include "kernel/ZqPointGeometry.h"

#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr int ShapeUndoCommand = 32881;

// A full click at a layer point: the pointer moves there first, then press and release both carry
// the modifiers. f.Device turns the layer point into the view's coordinates.
void Press(PenFixture &f, double x, double y, Qt::KeyboardModifiers modifiers)
{
    f.Move(x, y);
    QTest::mousePress(f.view.get(), Qt::LeftButton, modifiers, f.Device(x, y));
    QTest::mouseRelease(f.view.get(), Qt::LeftButton, modifiers, f.Device(x, y));
}

// Starts at from (with Shift when asked), runs keys, drags to the point and clicks there.
void DrawShape(PenFixture &f, QPointF from, QPointF to, bool shift, QList<int> keys = {})
{
    // Shift goes with the first click alone. The keys must follow it, because Z and Ctrl act on
    // the shape in progress.
    Press(f, from.x(), from.y(), shift ? Qt::ShiftModifier : Qt::NoModifier);
    for (int key : keys)
        f.Key(key);
    // The drag passes the halfway point, (15,25) on the way from (0,0) to (30,50), so the shape
    // has to be resized before its final size.
    f.Move((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
    f.Move(to.x(), to.y());
    Press(f, to.x(), to.y(), Qt::NoModifier);
}

// Takes the two ends of each stored curve and skips any points between them. Order and direction
// are kept, so the comparison also fixes which side is stored first.
QList<QPair<QPointF, QPointF>> Sides(CZqLayer &layer)
{
    QList<QPair<QPointF, QPointF>> sides;
    for (int i = 0; i < layer.GetCurveApt().GetSize(); ++i) {
        const CZqCurve &side = layer.GetCurveApt()[i];
        sides.append({QPointF(side.m_ptArray.first().x, side.m_ptArray.first().y),
                      QPointF(side.m_ptArray.last().x, side.m_ptArray.last().y)});
    }
    return sides;
}

using SideList = QList<QPair<QPointF, QPointF>>;

SideList Rectangle(QPointF a, QPointF b, QPointF c, QPointF d)
{
    return {{a, b}, {b, c}, {c, d}, {d, a}};
}

} // namespace

// Typed sizes count 10 units to the centimetre, and the larger goes along the longer drag: 4 and 2
// over a drag of 30 by 50 give 20 by 40. Z without sizes takes the shorter drag, 30; with 4 typed
// the square's side is 40, and the drag still decides the direction, here towards negative y.
TEST(PenRectangle, SecondClickStoresFourSides)
{
    const struct
    {
        const char *name;
        QPointF from, to;
        bool shift;
        const char *width, *height;
        QList<int> keys;
        SideList sides;
    } cases[] = {
        {"dragged", {0, 0}, {30, 50}, true, "0", "0", {}, Rectangle({0, 0}, {0, 50}, {30, 50}, {30, 0})},
        {"typed, longer along the longer drag",
         {0, 0},
         {30, 50},
         false,
         "4",
         "2",
         {},
         Rectangle({0, 0}, {0, 40}, {20, 40}, {20, 0})},
        {"square",
         {0, 0},
         {30, 50},
         true,
         "0",
         "0",
         {Qt::Key_Z},
         Rectangle({0, 0}, {0, 30}, {30, 30}, {30, 0})},
        {"typed square follows the drag upwards",
         {0, 0},
         {30, -50},
         true,
         "4",
         "0",
         {Qt::Key_Z},
         Rectangle({0, 0}, {40, 0}, {40, -40}, {0, -40})},
        {"up and left",
         {100, 100},
         {70, 50},
         true,
         "0",
         "0",
         {},
         Rectangle({100, 100}, {100, 50}, {70, 50}, {70, 100})},
        {"down and right",
         {70, 50},
         {100, 100},
         true,
         "0",
         "0",
         {},
         Rectangle({70, 50}, {70, 100}, {100, 100}, {100, 50})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PenFixture f;
        f.Show();
        f.SetField(1, QString::fromLatin1(c.width));
        f.SetField(2, QString::fromLatin1(c.height));
        const QByteArray before = f.layer.ToQodBytes();
        const int step = f.layer.GetCurFileIndex();
        DrawShape(f, c.from, c.to, c.shift, c.keys);
        EXPECT_EQ(Sides(f.layer), c.sides);
        EXPECT_EQ(f.view->OpMode().current, -1);
        EXPECT_EQ(f.Field(1), QStringLiteral("0"));
        // All four sides are saved as one step, so the single undo below must bring back the
        // drawing exactly as it was before the first click.
        EXPECT_EQ(f.layer.GetCurFileIndex(), step + 1);
        EXPECT_EQ(f.host.lostEdits, QStringList());
        EXPECT_TRUE(f.view->OnViewCommand(ShapeUndoCommand));
        EXPECT_EQ(f.layer.ToQodBytes(), before);
    }
}

TEST(PenRectangle, LabelsAreTheSameWhicheverWayItIsDragged)
{
    QList<QStringList> labels;
    for (const auto &[from, to] :
         {std::pair{QPointF(100, 100), QPointF(70, 50)}, std::pair{QPointF(70, 50), QPointF(100, 100)}}) {
        PenFixture f;
        f.Show();
        // The second click is left out, so the corners are read from the shape still being
        // dragged.
        Press(f, from.x(), from.y(), Qt::ShiftModifier);
        f.Move(to.x(), to.y());
        ASSERT_EQ(f.view->OpMode().current, 11094);
        const PenGeometry::RectangleCorners corners = f.view->EllipseTool().RectEngine().Corners();
        QStringList texts;
        for (int i = 0; i < 4; ++i)
            texts << CZqMeasure::lenunit(0, 0, GetDistanceP2P(corners.corner[i], corners.corner[(i + 1) % 4]),
                                         1);
        labels << texts;
    }
    // Both drags span (70,50) to (100,100). The sides are 50 and 30 units long, and the long one
    // must come first from either starting corner.
    EXPECT_EQ(labels[0], (QStringList{"5.00", "3.00", "5.00", "3.00"}));
    EXPECT_EQ(labels[1], labels[0]);
}

TEST(PenRectangle, MiddlePointsWhenAddedAutomatically)
{
    PenFixture f;
    f.host.autoAddPoint = 1;
    f.Show();
    DrawShape(f, {0, 0}, {30, 50}, true);
    ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f.layer.GetCurveApt()[i].GetPtSize(), 3);
    // The added point halves its side: the first one runs from (0,0) to (0,50).
    EXPECT_DOUBLE_EQ(f.layer.GetCurveApt()[0].m_ptArray[1].y, 25.0);
}

TEST(PenRectangle, NothingWithoutSizeOrStart)
{
    {
        SCOPED_TRACE("two clicks without a drag");
        PenFixture f;
        f.Show();
        const int step = f.layer.GetCurFileIndex();
        Press(f, 0, 0, Qt::ShiftModifier);
        Press(f, 0, 0, Qt::NoModifier);
        EXPECT_EQ(f.layer.GetCurveApt().GetSize(), 0);
        EXPECT_EQ(f.layer.GetCurFileIndex(), step);
        EXPECT_EQ(f.view->OpMode().current, -1);
        EXPECT_EQ(f.host.lostEdits, QStringList());
    }
    {
        SCOPED_TRACE("sizes 0 and no Shift");
        PenFixture f;
        f.Show();
        Press(f, 0, 0, Qt::NoModifier);
        // Compared with the shape's mode and not with -1, since a plain click may begin a pen line
        // instead.
        EXPECT_NE(f.view->OpMode().current, 11094);
    }
}

// Typed sizes are full axes, so 4 and 2 cm give half-axes of 20 and 10 units, centred in the
// dragged box at (30,20). The circle instead fills a 40 by 40 box at the start corner, which puts
// its centre at (20,20). Without sizes the half-axes are half the drag, 30 and 20.
TEST(PenEllipse, SecondClickStoresTheEllipse)
{
    const struct
    {
        const char *name;
        bool shift;
        const char *width, *height;
        QList<int> keys;
        QPointF centre;
        double a, b;
    } cases[] = {
        {"typed axes", false, "4", "2", {Qt::Key_Control}, {30, 20}, 20, 10},
        {"circle", false, "4", "2", {Qt::Key_Control, Qt::Key_Z}, {20, 20}, 20, 20},
        {"dragged axes without sizes", true, "0", "0", {Qt::Key_Control}, {30, 20}, 30, 20},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PenFixture f;
        f.Show();
        f.SetField(1, QString::fromLatin1(c.width));
        f.SetField(2, QString::fromLatin1(c.height));
        const int step = f.layer.GetCurFileIndex();
        DrawShape(f, {0, 0}, {60, 40}, c.shift, c.keys);
        ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 1);
        const CZqCurve &ellipse = f.layer.GetCurveApt()[0];
        EXPECT_EQ(ellipse.GetIsEllipse(), 1);
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        // Centre and half-axes come from the bounding box of the stored points, which works
        // because the axes lie along x and y.
        for (const CZqPoint &pt : ellipse.m_ptArray) {
            minX = std::min(minX, pt.x);
            maxX = std::max(maxX, pt.x);
            minY = std::min(minY, pt.y);
            maxY = std::max(maxY, pt.y);
        }
        EXPECT_NEAR((minX + maxX) / 2, c.centre.x(), 1e-6);
        EXPECT_NEAR((minY + maxY) / 2, c.centre.y(), 1e-6);
        EXPECT_NEAR((maxX - minX) / 2, c.a, 1e-6);
        EXPECT_NEAR((maxY - minY) / 2, c.b, 1e-6);
        EXPECT_EQ(f.view->OpMode().current, -1);
        EXPECT_EQ(f.layer.GetCurFileIndex(), step + 1);
        EXPECT_EQ(f.host.lostEdits, QStringList());
    }
}

TEST(PenEllipse, KeysAfterTheSecondClickDoNothing)
{
    PenFixture f;
    f.Show();
    Press(f, 0, 0, Qt::ShiftModifier);
    f.Key(Qt::Key_Control);
    f.Move(60, 40);
    f.Move(60, 40);
    // Press would also release the button. Here the shape is stored on the press, and the keys
    // must arrive before the release to show that they no longer change it.
    QTest::mousePress(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(60, 40));
    ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 1);
    const QByteArray stored = f.layer.ToQodBytes();
    f.Key(Qt::Key_Control);
    f.Key(Qt::Key_Z);
    QTest::mouseRelease(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(60, 40));
    EXPECT_EQ(f.layer.ToQodBytes(), stored);
    EXPECT_EQ(f.view->OpMode().current, -1);
}

TEST(PenEllipse, PictureOfTheEllipsePreview)
{
    PenFixture f;
    f.host.background = 0x000000;
    f.layer.SetShowData(1);
    f.Show();
    Press(f, -40, -60, Qt::ShiftModifier);
    f.Key(Qt::Key_Control);
    f.Move(20, -20);
    f.Move(60, 10);
    // No second click has come, so the picture shows the preview; these two checks make sure that
    // it is an ellipse still in progress.
    ASSERT_EQ(f.view->OpMode().current, 11094);
    ASSERT_TRUE(f.view->EllipseTool().IsEllipseMode());
    const QImage picture = f.view->ComposedBuffer().copy(f.view->rect());
    ASSERT_FALSE(picture.isNull());
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(
        picture.save(QDir(QStringLiteral(QELVO_SCREENSHOT_DIR)).filePath(QStringLiteral("pen-ellipse.png"))));
}
