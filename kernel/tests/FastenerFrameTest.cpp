// A fastener can be told apart: its part draws an orange dash-dot frame around its extent, which
// neither the same elements as a plain part nor a selected part show, on a black and on a white
// canvas.
#include "CZqCurve.h"
#include "CZqLayer.h"
#include "CZqPartDatas.h"
#include "ZqPaint.h"

#include <QImage>
#include <QPainter>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Pixels of the picture that look like the fastener's frame colour.
int FramePixels(const std::function<void(QPainter &)> &draw, COLORREF canvas)
{
    QImage image(200, 160, QImage::Format_RGB32);
    image.fill(ZqPaint::ToQColor(canvas));
    QPainter painter(&image);
    painter.setBackground(ZqPaint::ToQColor(canvas));
    draw(painter);
    painter.end();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ZqPaint::ColourDistance(ZqPaint::FromQColor(image.pixelColor(x, y)),
                                        CZqPartDatas::kFastenerFrameColour) < 24.0)
                ++count;
    return count;
}

CZqPartDatas LinesPart(int kind, int selected)
{
    CZqPartDatas part;
    for (const QLineF &line : {QLineF(40, 40, 160, 40), QLineF(160, 40, 160, 120)}) {
        auto *curve = new CZqCurve(1, 0, 1.0, 0xFFFFFF);
        curve->m_ptArray.append(CZqPoint(line.x1(), line.y1(), 0));
        curve->m_ptArray.append(CZqPoint(line.x2(), line.y2(), 0));
        part.AddData(curve);
    }
    part.SetPartKind(kind);
    part.SetSelState(selected);
    return part;
}

} // namespace

TEST(FastenerFrame, AFastenerDrawsAFrameThatAPlainOrSelectedPartLacks)
{
    const struct
    {
        const char *name;
        int kind;
        int selected;
        bool framed;
    } cases[] = {
        {"a plain part", 0, 0, false},
        {"a selected part", 0, 1, false},
        {"a fastener", CZqPartDatas::KindFastener, 0, true},
        {"a selected fastener", CZqPartDatas::KindFastener, 1, true},
    };
    for (const COLORREF canvas : {COLORREF(0x000000), COLORREF(0xFFFFFF)})
        for (const auto &c : cases) {
            CZqPartDatas part = LinesPart(c.kind, c.selected);
            const int pixels =
                FramePixels([&part](QPainter &painter) { part.Draw(&painter, 1.0, ZQRECT{}); }, canvas);
            EXPECT_EQ(pixels > 100, c.framed)
                << c.name << " on " << std::hex << canvas << ": " << std::dec << pixels;
            // As the drawing's layer draws it, with or without a clip.
            CZqLayer layer;
            layer.AddPart(part);
            for (const ZQRECT clip : {ZQRECT{}, ZQRECT{{0, 0, 0}, {200, 160, 0}}}) {
                const int inLayer =
                    FramePixels([&](QPainter &painter) { layer.DaoDraw(&painter, 1.0, clip); }, canvas);
                EXPECT_EQ(inLayer > 100, c.framed) << c.name << " in the layer: " << inLayer;
            }
        }
}
