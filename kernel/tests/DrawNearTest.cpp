// A draw near boxes paints, inside each box, the pixels a full redraw paints there: for crossing
// lines of thin and wide pens, with end marks, straight and smooth, at several scales, for boxes
// along a line (as an undo's region holds them) and for a thin strip (as a pan uncovers).
#include "CZqLayer.h"
#include "CaseName.h"
#include "SampleElements.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct NearCase
{
    const char *name;
    int style;
    double penWidth;
    // The end marks' size in layer units; none drawn at 0.
    double markSize;
    double scale;
    bool strip;
};

// Waves that cross each other many times, every third with the case's pen.
void AddCrossingWaves(CZqLayer &layer, const NearCase &c)
{
    for (int k = 0; k < 24; ++k) {
        CZqCurve curve(c.style, 0, k % 3 == 0 ? c.penWidth : 1.0, COLORREF(0x30A0F0 * (k + 1)) & 0xFFFFFF);
        curve.SetIsDrawStaEndpt(c.markSize > 0.0 ? 1 : 0);
        for (int i = 0; i < 60; ++i)
            curve.m_ptArray.append(
                CZqPoint(10.0 + i * 6.5, 150.0 + 110.0 * std::sin(i * 0.12 + k * 0.5), 0.0));
        curve.m_ptArray.first().drawSize = curve.m_ptArray.last().drawSize = c.markSize;
        layer.AddCurve(curve);
    }
    AddSampleElements(layer);
}

// Small squares along a line across the view, merged into the rectangles of one region.
QRegion RegionAlongALine()
{
    QRegion region;
    for (int i = 0; i < 80; ++i)
        region |= QRect(15 + i * 5, 30 + i * 3, 7, 7);
    return region;
}

QImage Draw(CZqLayer &layer, double scale, const QRegion *region)
{
    QImage image(420, 320, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    if (!region) {
        painter.scale(scale, scale);
        layer.DaoDraw(&painter, 1.0, ZQRECT{});
        return image;
    }
    // As the view draws a region: under one clip over its bounds, the draw margin around them.
    const QRect bounds = region->boundingRect();
    painter.setClipRect(bounds);
    painter.scale(scale, scale);
    std::vector<QRectF> boxes;
    for (const QRect &rect : *region)
        boxes.push_back(QRectF(QRectF(rect).topLeft() / scale, QRectF(rect).size() / scale));
    const QRectF reach = QRectF(bounds.adjusted(-50, -50, 50, 50));
    const ZQRECT clip{{reach.left() / scale, reach.top() / scale, 0.0},
                      {reach.right() / scale, reach.bottom() / scale, 0.0}};
    layer.DaoDrawNear(&painter, clip, boxes);
    return image;
}

class DrawNear : public ::testing::TestWithParam<NearCase>
{
};

TEST_P(DrawNear, PaintsInsideEachBoxThePixelsOfAFullRedraw)
{
    const NearCase &c = GetParam();
    CZqLayer layer;
    AddCrossingWaves(layer, c);
    const QRegion region = c.strip ? QRegion(0, 100, 420, 3) : RegionAlongALine();
    const QImage full = Draw(layer, c.scale, nullptr);
    const QImage near = Draw(layer, c.scale, &region);
    int painted = 0;
    for (const QRect &rect : region) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                ASSERT_EQ(near.pixel(x, y), full.pixel(x, y)) << x << "," << y;
                painted += full.pixel(x, y) != qRgb(0, 0, 0);
            }
        }
    }
    // The boxes are not empty of drawing, or the case would prove nothing.
    EXPECT_GT(painted, 50);
}

// The pens and marks reach up to the clipped draw's margin of 8 pixels.
const NearCase kNearCases[] = {
    {"thin straight lines", CZqCurve::StylePolyline, 1.0, 0.0, 1.0, false},
    {"wide straight lines", CZqCurve::StylePolyline, 13.0, 0.0, 1.0, false},
    {"end marks", CZqCurve::StylePolyline, 1.0, 5.0, 1.0, false},
    {"smooth lines", CZqCurve::StyleSmooth, 1.0, 0.0, 1.0, false},
    {"smooth wide lines with end marks zoomed in", CZqCurve::StyleSmooth, 9.0, 2.0, 2.5, false},
    {"zoomed out", CZqCurve::StylePolyline, 9.0, 8.0, 0.6, false},
    {"a strip across wide lines with end marks", CZqCurve::StylePolyline, 13.0, 5.0, 1.0, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, DrawNear, ::testing::ValuesIn(kNearCases), CaseName<NearCase>);

} // namespace
