// Clipped redraw: inside the clip it paints the same pixels as a full redraw, for straight and
// smooth curves, patterned pens, end marks and other elements, at several scales, and with the
// whole drawing inside the clip (drawn without the search index); and the change
// count tells whether a picture of the layer is still right.
#include "CZqLayer.h"
#include "CaseName.h"
#include "SampleElements.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// 300 points 1.3 apart put x between 0 and 388.7, and 30 units of swing about y make some five
// full waves. At scale 1 the curve nearly fills the 420 pixel width, so a narrow clip leaves most
// of its points outside.
CZqCurve LongWave(int style, int penStyle, double y)
{
    CZqCurve c(style, penStyle, 1.0, 0x2040C0);
    for (int i = 0; i < 300; ++i)
        c.Add(CZqPoint(i * 1.3, y + 30.0 * std::sin(i * 0.11), 0), 1);
    return c;
}

QImage Render(CZqLayer &layer, double scale, const QRect &clipPixels)
{
    QImage image(420, 320, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    ZQRECT clip{};
    // A null rectangle means a full redraw: the painter gets no clip and the layer gets an
    // all-zero ZQRECT.
    if (!clipPixels.isNull()) {
        painter.setClipRect(clipPixels);
        clip.pt1 = CZqPoint(clipPixels.left() / scale, clipPixels.top() / scale, 0);
        // QRect::right() and bottom() name the last pixel inside, so 1 is added to reach the outer
        // edge. Dividing by scale turns pixels into drawing units: QRect(200, 100, 70, 70) at
        // scale 2.5 becomes (80, 40) to (108, 68).
        clip.pt2 = CZqPoint((clipPixels.right() + 1) / scale, (clipPixels.bottom() + 1) / scale, 0);
    }
    layer.DaoDraw(&painter, scale, clip);
    return image;
}

struct RedrawCase
{
    const char *name;
    int style;
    int penStyle;
    bool endMarks;
    double scale;
    QRect clip;
};

class ClippedRedraw : public ::testing::TestWithParam<RedrawCase>
{
};

TEST_P(ClippedRedraw, SamePixelsAsAFullRedrawInsideTheClip)
{
    const RedrawCase &c = GetParam();
    CZqLayer layer;
    // The waves are centred on y 40, 80, 120 and 160 and swing 30 each way, so neighbours overlap
    // and their painting order shows in the pixels too.
    for (int k = 0; k < 4; ++k) {
        CZqCurve curve = LongWave(c.style, c.penStyle, 40.0 + 40.0 * k);
        curve.SetIsDrawStaEndpt(c.endMarks ? 1 : 0);
        layer.AddCurve(curve);
    }
    AddSampleElements(layer);
    const QImage full = Render(layer, c.scale, QRect());
    const QImage clipped = Render(layer, c.scale, c.clip);
    int painted = 0;
    for (int y = c.clip.top(); y <= c.clip.bottom(); ++y) {
        for (int x = c.clip.left(); x <= c.clip.right(); ++x) {
            // The assertion ends the case at the first differing pixel, which keeps a bad redraw
            // from reporting thousands of them.
            ASSERT_EQ(clipped.pixel(x, y), full.pixel(x, y)) << x << "," << y;
            painted += full.pixel(x, y) != qRgb(255, 255, 255);
        }
    }
    // The clip is not empty of drawing, or the case would prove nothing.
    EXPECT_GT(painted, 0);
}

// Clips are in image pixels and must stay within 420 x 320, since the test reads each pixel inside
// them.
const RedrawCase kCases[] = {
    {"polyline middle", CZqCurve::StylePolyline, 0, false, 1.0, QRect(100, 40, 60, 90)},
    {"polyline at the start with marks", CZqCurve::StylePolyline, 0, true, 1.0, QRect(0, 0, 40, 200)},
    {"polyline at the end with marks", CZqCurve::StylePolyline, 0, true, 1.0, QRect(360, 0, 60, 250)},
    {"smooth middle", CZqCurve::StyleSmooth, 0, false, 1.0, QRect(150, 60, 50, 120)},
    {"smooth zoomed in", CZqCurve::StyleSmooth, 0, true, 2.5, QRect(200, 100, 70, 70)},
    {"dashed pen", CZqCurve::StylePolyline, 2, false, 1.0, QRect(120, 50, 70, 100)},
    {"stitch pen smooth", CZqCurve::StyleSmooth, 7, false, 1.5, QRect(90, 90, 80, 80)},
    {"zoomed out", CZqCurve::StylePolyline, 0, true, 0.6, QRect(60, 10, 60, 120)},
    {"the whole drawing in the clip", CZqCurve::StylePolyline, 0, true, 0.6, QRect(0, 0, 420, 320)},
    {"the whole smooth drawing in the clip", CZqCurve::StyleSmooth, 2, false, 0.6, QRect(0, 0, 420, 320)},
};

INSTANTIATE_TEST_SUITE_P(Cases, ClippedRedraw, ::testing::ValuesIn(kCases), CaseName<RedrawCase>);

TEST(ChangeCount, MovesWithEveryChangeAndNotWithDrawing)
{
    CZqLayer layer;
    layer.AddCurve(LongWave(CZqCurve::StylePolyline, 0, 50));
    // Read after the curve is added, so that only the two renders could move it before the
    // comparison.
    quint64 count = layer.GetChangeCount();
    Render(layer, 1.0, QRect());
    Render(layer, 1.0, QRect(10, 10, 50, 50));
    EXPECT_EQ(layer.GetChangeCount(), count);
    // The order matters: the last change deletes the circle that the third one adds, and the first
    // two need the curve added above.
    const std::function<void()> changes[] = {
        [&] { layer.GetCurveApt()[0].TransferCoordinate(CZqPoint(1, 0, 0)); },
        [&] { layer.GetCurveApt()[0].SetColor(0xFF); },
        [&] { layer.AddCircle(SampleCircle()); },
        [&] { layer.AddRegion(FillColorRegion()); },
        [&] { layer.MarkRegionsChanged(); },
        [&] { layer.DaoDelete(layer.GetCircleApt()[0].GetID(), ZQ_KIND_CIRCLE); },
    };
    for (const auto &change : changes) {
        change();
        EXPECT_GT(layer.GetChangeCount(), count);
        // The new count becomes the baseline, so each change has to raise it by itself.
        count = layer.GetChangeCount();
    }
}

} // namespace
