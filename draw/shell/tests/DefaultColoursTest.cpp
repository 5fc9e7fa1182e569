#include "CSketchloomDoc.h"
#include "CZqCurve.h"
#include "CZqLayer.h"
#include "ProgramSettings.h"
#include "ZqPaint.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The pixels of a line drawn in that colour on the default drawing background that differ
// from the background.
int pixelsApartFromCanvas(COLORREF colour)
{
    const ProgramSettings settings;
    const QColor canvas = ZqPaint::ToQColor(settings.BKGClr);
    QImage image(64, 16, QImage::Format_RGB32);
    image.fill(canvas);
    QPainter painter(&image);
    CZqCurve line(CZqCurve::StylePolyline, 0, 1.0, colour);
    line.Add(CZqPoint(4, 8, 0), 1);
    line.Add(CZqPoint(60, 8, 0), 1);
    line.Draw(&painter, 1.0, ZQRECT{});
    painter.end();
    int apart = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            apart += image.pixelColor(x, y) != canvas ? 1 : 0;
    return apart;
}

TEST(DefaultColours, LinesOfEveryDefaultColourShowOnTheDefaultCanvas)
{
    const ProgramSettings settings;
    CSketchloomDoc newDrawing;
    const struct
    {
        const char *what;
        COLORREF colour;
    } cases[] = {
        {"elements", settings.BaseClr},
        {"texts", settings.TextColorSet},
        {"topstitch setting", settings.JMColorSet},
        // Opening or activating a drawing takes its topstitch colour from the drawing.
        {"topstitch of a new drawing", newDrawing.Layer().GetMarkLineColor()},
    };
    for (const auto &[what, colour] : cases) {
        SCOPED_TRACE(what);
        EXPECT_GT(pixelsApartFromCanvas(colour), 0);
    }
}

} // namespace
