// Drawing a layer with a colour scheme's fills: the plain-colour fills in use take the
// scheme's colours in order, -1 keeps a fill's own, material fills take the scheme's
// regions; the layer itself keeps its fills.
#include "CZqLayer.h"
#include "SquareFill.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

FillColorRegion Square(double left, COLORREF colour, int kind = FillColorRegion::KindColour)
{
    return SquareFill(left, 10, colour, kind);
}

QRgb Centre(const QImage &image, int left)
{
    return image.pixel(left + 20, 30) & 0xFFFFFF;
}

QImage Draw(CZqLayer &layer, const ZqList<FillColorRegion> &regions, const QVector<int> &indexes,
            const QVector<int> &colours)
{
    QImage image(150, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    layer.DaoPermuDraw(regions, indexes, colours, &painter, 1.0, ZQRECT{});
    return image;
}

TEST(PermuDraw, SchemeColoursReplacePlainFillsInOrder)
{
    CZqLayer layer;
    layer.AddRegion(Square(0, 0x00FF00));  // green
    layer.AddRegion(Square(50, 0xFF0000)); // blue
    const struct
    {
        QVector<int> colours;
        QRgb first, second;
    } cases[] = {
        {{0x0000FF, -1}, 0xFF0000, 0x0000FF}, // red, blue kept
        {{-1, 0x00FFFF}, 0x00FF00, 0xFFFF00}, // green kept, yellow
        {{}, 0x00FF00, 0x0000FF},             // an empty scheme keeps both
        {{0x0000FF}, 0xFF0000, 0x0000FF},     // a short list leaves the rest
        {{0x0000FF, 0x0000FF, 0x00FF00}, 0xFF0000, 0xFF0000},
    };
    for (const auto &c : cases) {
        const QImage image = Draw(layer, {}, {}, c.colours);
        EXPECT_EQ(Centre(image, 0), c.first) << c.colours.size();
        EXPECT_EQ(Centre(image, 50), c.second) << c.colours.size();
    }
    EXPECT_EQ(layer.GetFillRegionApt()[0].fillColor, COLORREF(0x00FF00)) << "the layer keeps its fills";
}

TEST(PermuDraw, MaterialFillsTakeTheSchemesRegions)
{
    CZqLayer layer;
    layer.AddRegion(Square(0, 0x00FF00, FillColorRegion::KindTexture));
    layer.AddRegion(Square(50, 0xFF0000));
    layer.AddRegion(Square(100, 0x00FF00, FillColorRegion::KindTexture));
    ZqList<FillColorRegion> scheme;
    scheme.Add(Square(0, 0x0000FF));
    // Material fill 0 drawn as scheme region 0 (a red colour fill); material fill 1 keeps
    // its texture (not drawn as a colour); an index outside the scheme changes nothing.
    for (const QVector<int> &indexes : {QVector<int>{0, -1}, QVector<int>{0, 5}}) {
        const QImage image = Draw(layer, scheme, indexes, {-1});
        EXPECT_EQ(Centre(image, 0), 0xFF0000u);
        EXPECT_EQ(Centre(image, 50), 0x0000FFu);
        EXPECT_EQ(Centre(image, 100), 0xFFFFFFu);
    }
    const QImage plain = Draw(layer, scheme, {}, {});
    EXPECT_EQ(Centre(plain, 0), 0xFFFFFFu) << "textures are not colour fills";
}

} // namespace
