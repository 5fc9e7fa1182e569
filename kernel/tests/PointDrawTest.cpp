// A point's mark on the screen: the same shape wherever it lands within a pixel, and the
// painter as the caller left it.
#include "CZqPoint.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QTransform kScaledAndFlipped(2.0, 0.0, 0.0, -2.0, 10.0, 300.0);

QImage Drawn(const CZqPoint &point, const QTransform &transform)
{
    QImage image(200, 320, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setTransform(transform);
    point.Draw(&painter, 0.0);
    painter.end();
    return image;
}

CZqPoint At(double x, double y, int type)
{
    CZqPoint p(x, y, 0.0);
    p.SetDrawType(type, 0x00FF00, 3.0);
    return p;
}

} // namespace

// A snap mark moving by less than a pixel neither wobbles nor changes its size.
TEST(CZqPointDraw, ADotLooksAsAtTheNearestWholePixel)
{
    // Device x = 10 + 2 * 30 = 70, y = 300 - 2 * 40 = 220: the whole place and places off it.
    const QImage whole = Drawn(At(30.0, 40.0, 2), kScaledAndFlipped);
    EXPECT_FALSE(whole == Drawn(CZqPoint(), kScaledAndFlipped));
    const struct
    {
        double dx, dy;
    } offsets[] = {{0.1, 0.0}, {0.0, -0.12}, {0.2, 0.2}, {-0.2, 0.24}};
    for (const auto &o : offsets) {
        EXPECT_TRUE(Drawn(At(30.0 + o.dx, 40.0 + o.dy, 2), kScaledAndFlipped) == whole)
            << o.dx << ", " << o.dy;
    }
    // A whole pixel further, the same shape a pixel further.
    const QImage moved = Drawn(At(30.5, 40.0, 2), kScaledAndFlipped);
    EXPECT_TRUE(moved.copy(1, 0, 199, 320) == whole.copy(0, 0, 199, 320));
}

TEST(CZqPointDraw, ThePainterKeepsItsPenBrushAndTransform)
{
    QTransform turned;
    turned.rotate(30.0);
    const QPen pen(Qt::blue, 3.0, Qt::DashLine);
    const QBrush brush(Qt::yellow, Qt::Dense4Pattern);
    for (const QTransform &transform : {QTransform(), kScaledAndFlipped, turned}) {
        for (int type : {1, 2, 3}) {
            QImage image(100, 100, QImage::Format_RGB32);
            QPainter painter(&image);
            painter.setTransform(transform);
            painter.setPen(pen);
            painter.setBrush(brush);
            At(20.0, 20.0, type).Draw(&painter, 0.0);
            EXPECT_EQ(painter.pen(), pen) << type;
            EXPECT_EQ(painter.brush(), brush) << type;
            EXPECT_EQ(painter.worldTransform(), transform) << type;
        }
    }
}

// A dot of a file's point far beyond any screen is not drawn (its device box would not fit
// integers); one near the screen still is.
TEST(CZqPointDraw, ADotBeyondAnyScreenIsNotDrawn)
{
    const QImage nothing = Drawn(CZqPoint(), QTransform());
    const struct
    {
        double x, y;
        QTransform transform;
        bool drawn;
    } cases[] = {{30.0, 40.0, QTransform(), true},
                 {1e12, 40.0, QTransform(), false},
                 {30.0, -1e15, kScaledAndFlipped, false},
                 {30.0, 40.0, QTransform::fromScale(1e9, 1e9), false},
                 {1e300, 1e300, kScaledAndFlipped, false}};
    for (const auto &c : cases)
        EXPECT_EQ(Drawn(At(c.x, c.y, 2), c.transform) != nothing, c.drawn) << c.x << " " << c.y;
}
