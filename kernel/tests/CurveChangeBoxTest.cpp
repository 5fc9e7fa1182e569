// Where a curve's picture changed: every pixel that differs between the pictures of the curve
// before and after an edit lies within the box the curve gives, for straight and smooth curves,
// end marks, patterned and selected pens, added vertices and new looks; the box of a moved inner
// vertex of a plain polyline holds its neighbours alone, and an unchanged curve gives none.
#include "CZqCurve.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr double kScale = 2.0;

CZqCurve Wave(int style)
{
    CZqCurve c(style, 0, 1.0, 0x2040C0);
    c.SetIsDrawStaEndpt(0);
    for (int i = 0; i < 40; ++i)
        c.m_ptArray.append(CZqPoint(10 + i * 4.0, 80 + 30.0 * std::sin(i * 0.3), 0));
    return c;
}

QImage Picture(CZqCurve &curve)
{
    QImage image(420, 340, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setBackground(Qt::black);
    painter.scale(kScale, kScale);
    curve.Draw(&painter, 1.0, ZQRECT{});
    return image;
}

// The pixels where the two pictures differ.
QRect Differences(const QImage &a, const QImage &b)
{
    QRect differ;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                differ |= QRect(x, y, 1, 1);
    return differ;
}

void MoveVertex(CZqCurve &c, int i, double dx, double dy)
{
    c.m_ptArray[i].x += dx;
    c.m_ptArray[i].y += dy;
    c.MarkChanged();
}

} // namespace

TEST(CurveChangeBox, EveryChangedPixelLiesInTheBox)
{
    const struct
    {
        const char *name;
        int style;
        std::function<void(CZqCurve &)> setUp, edit;
        // The box holds no more than the moved vertex's neighbours.
        bool local;
    } cases[] = {
        {"an inner vertex of a polyline", CZqCurve::StylePolyline, [](CZqCurve &) {},
         [](CZqCurve &c) { MoveVertex(c, 17, 9, -12); }, true},
        {"two vertices apart", CZqCurve::StylePolyline, [](CZqCurve &) {},
         [](CZqCurve &c) {
             MoveVertex(c, 5, 3, 3);
             MoveVertex(c, 9, -4, 6);
         },
         false},
        {"the first vertex with its end mark", CZqCurve::StylePolyline,
         [](CZqCurve &c) { c.SetIsDrawStaEndpt(1); }, [](CZqCurve &c) { MoveVertex(c, 0, -6, 8); }, false},
        {"the last vertex with its end mark", CZqCurve::StylePolyline,
         [](CZqCurve &c) { c.SetIsDrawStaEndpt(1); }, [](CZqCurve &c) { MoveVertex(c, 39, 7, 5); }, false},
        {"a vertex of a smooth curve", CZqCurve::StyleSmooth, [](CZqCurve &) {},
         [](CZqCurve &c) { MoveVertex(c, 20, 0, 25); }, false},
        {"a vertex under a dashed pen", CZqCurve::StylePolyline, [](CZqCurve &c) { c.SetPenStyle(2); },
         [](CZqCurve &c) { MoveVertex(c, 8, 5, 5); }, false},
        {"a vertex of a selected curve", CZqCurve::StylePolyline, [](CZqCurve &c) { c.SetSelState(1); },
         [](CZqCurve &c) { MoveVertex(c, 12, -5, 9); }, false},
        {"a vertex added", CZqCurve::StylePolyline, [](CZqCurve &) {},
         [](CZqCurve &c) {
             c.m_ptArray.append(CZqPoint(200, 150, 0));
             c.MarkChanged();
         },
         false},
        {"a new colour", CZqCurve::StylePolyline, [](CZqCurve &) {},
         [](CZqCurve &c) { c.SetColor(0x00FF00); }, false},
    };
    for (const auto &k : cases) {
        CZqCurve before = Wave(k.style);
        k.setUp(before);
        CZqCurve after = before;
        k.edit(after);
        const QRect changed = Differences(Picture(before), Picture(after));
        ASSERT_FALSE(changed.isEmpty()) << k.name;
        const QRectF box = after.DrawnChangeBox(before);
        const QRect pixels =
            QTransform::fromScale(kScale, kScale).mapRect(box).toAlignedRect().adjusted(-2, -2, 2, 2);
        EXPECT_TRUE(pixels.contains(changed)) << k.name;
        if (k.local) {
            EXPECT_LT(box.width(), 3 * 4.0 + 9 + 1) << k.name;
            EXPECT_FALSE(box.contains(QPointF(before.GetPoint(14).x, before.GetPoint(14).y))) << k.name;
        }
    }
}

TEST(CurveChangeBox, AnUnchangedCurveGivesNoBox)
{
    CZqCurve before = Wave(CZqCurve::StylePolyline);
    CZqCurve after = before;
    EXPECT_TRUE(after.DrawnChangeBox(before).isNull());
    MoveVertex(after, 3, 0, 0);
    EXPECT_TRUE(after.DrawnChangeBox(before).isNull());
}
