// Placed library pictures: the size a picture takes in the default box, the removal of one,
// and the drawing of placed (turned) and pending pictures.
#include "CZqLayer.h"
#include "ElementPlacement.h"
#include "ZqGeometry.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Encodes a plain one-colour picture in memory. PNG is lossless, so the tests can compare drawn
// pixels with the exact colour.
QByteArray Png(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// The bounds are those of the level picture, given as two opposite corners; the angle is in
// radians and turns the picture about the centre of these bounds when it is drawn.
DaoElementRegion Placed(const QRectF &bounds, float angle, const QByteArray &picture)
{
    DaoElementRegion element;
    element.bounds.SetStartPt(CZqPoint(bounds.left(), bounds.top(), 0));
    element.bounds.SetEndPt(CZqPoint(bounds.right(), bounds.bottom(), 0));
    element.angle = angle;
    element.picture = picture;
    return element;
}

QImage Canvas()
{
    QImage canvas(100, 100, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; without the fill, neither the white checks nor the
    // comparisons of whole canvases would hold.
    canvas.fill(Qt::white);
    return canvas;
}

} // namespace

// The smaller of the two box-to-picture ratios scales both sides. For 50 x 50 in a 100 x 40 box
// that is min(2, 0.8) = 0.8, giving 40 x 40 with its corner at 50 - 20 = 30 both ways. A picture
// with a zero side gets an empty rectangle.
TEST(PlacedPictures, APictureFitsTheDefaultBoxWithItsAspectCentredOnTheClick)
{
    const struct
    {
        QSize pixels, box;
        QRectF bounds;
    } cases[] = {
        {{400, 200}, {100, 100}, QRectF(0, 25, 100, 50)},
        {{200, 400}, {100, 100}, QRectF(25, 0, 50, 100)},
        {{50, 50}, {100, 40}, QRectF(30, 30, 40, 40)},
        {{0, 200}, {100, 100}, QRectF()},
        {{200, 0}, {100, 100}, QRectF()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ElementPlacement::CentredBounds(c.pixels, c.box, CZqPoint(50, 50, 0)), c.bounds)
            << c.pixels.width() << "x" << c.pixels.height();
    }
}

TEST(PlacedPictures, DeleteElementRemovesOnlyThatPicture)
{
    CZqLayer layer;
    for (int i = 0; i < 3; ++i) {
        DaoElementRegion element;
        element.texts[0] = QString::number(i);
        layer.AddDaoElement(element);
    }
    // Taken after the three additions, so that only the deletions below can account for a
    // difference. Refused indexes, one past the end and -1, must not count as edits.
    const quint64 changes = layer.GetEditCount();
    EXPECT_FALSE(layer.DeleteElement(3));
    EXPECT_FALSE(layer.DeleteElement(-1));
    EXPECT_EQ(layer.GetEditCount(), changes);
    EXPECT_TRUE(layer.DeleteElement(1));
    // Stops the test on a wrong size, since the next lines index both remaining pictures.
    ASSERT_EQ(layer.GetElementRegionApt().size(), 2);
    EXPECT_EQ(layer.GetElementRegionApt()[0].texts[0], QStringLiteral("0"));
    EXPECT_EQ(layer.GetElementRegionApt()[1].texts[0], QStringLiteral("2"));
    EXPECT_GT(layer.GetEditCount(), changes);
}

TEST(PlacedPictures, TheLayerDrawsAPlacedPictureTurnedAboutItsCentre)
{
    const struct
    {
        const char *name;
        float angle;
        QByteArray picture;
        // One point that must be red and one that must stay white; a red point of (-1,-1) means
        // that no red is expected.
        QPoint red, white;
    } cases[] = {
        // 60 x 20 about (50,50): level it covers (25,50); turned a quarter it covers (50,75).
        {"level", 0.0f, Png(60, 20, Qt::red), {25, 50}, {50, 75}},
        {"turned", float(M_PI / 2), Png(60, 20, Qt::red), {50, 75}, {25, 50}},
        {"undecodable", 0.0f, QByteArray("not a picture"), {-1, -1}, {25, 50}},
    };
    for (const auto &c : cases) {
        CZqLayer layer;
        // Level, the picture spans x 20..80 and y 40..60. After a quarter turn it spans x 40..60
        // and y 20..80, so the two sample points swap colours.
        layer.AddDaoElement(Placed(QRectF(20, 40, 60, 20), c.angle, c.picture));
        QImage canvas = Canvas();
        QPainter painter(&canvas);
        layer.DaoDraw(&painter, 1.0, ZQRECT{});
        painter.end();
        // The undecodable picture has only its white point checked, at (25,50), where the level
        // picture shows red.
        if (c.red.x() >= 0) {
            EXPECT_EQ(canvas.pixel(c.red), qRgb(255, 0, 0)) << c.name;
        }
        EXPECT_EQ(canvas.pixel(c.white), qRgb(255, 255, 255)) << c.name;
    }
}

TEST(PlacedPictures, ThePendingPictureShowsAtThePreviewPointOnly)
{
    CZqLayer layer;
    layer.SetDefaultElementBox(QSize(40, 40));
    // Scaled by 2 to fill the 40 x 40 box's width, this becomes 40 x 20.
    layer.GetPendingElement().picture = Png(20, 10, Qt::blue);
    // Draws the layer's present state on a fresh canvas at each call, so results can be compared
    // with a blank one. The layer is captured by reference, so changes made between calls show.
    auto drawn = [&layer] {
        QImage canvas = Canvas();
        QPainter painter(&canvas);
        layer.DrawPendingElement(&painter);
        painter.end();
        return canvas;
    };
    // A picture is pending but no preview point has been set, so nothing may be drawn.
    EXPECT_EQ(drawn(), Canvas());
    layer.SetElementPreviewPoint(CZqPoint(50, 50, 0));
    const QImage shown = drawn();
    // 40 x 20 centred on (50,50).
    EXPECT_EQ(shown.pixel(31, 41), qRgb(0, 0, 255));
    // The picture spans x 30..70 and y 40..60. This point lies just inside the corner opposite the
    // one sampled before; the next two lie just above the top edge and just left of the left edge.
    EXPECT_EQ(shown.pixel(68, 58), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(50, 38), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(28, 50), qRgb(255, 255, 255));
    layer.ClearElementPreviewPoint();
    EXPECT_EQ(drawn(), Canvas());
    // The point is set again so that a blank canvas can only be due to the unreadable picture
    // bytes, not to a missing preview point.
    layer.SetElementPreviewPoint(CZqPoint(50, 50, 0));
    layer.GetPendingElement().picture = QByteArray("x");
    layer.GetPendingElement().aux.Reset();
    EXPECT_EQ(drawn(), Canvas());
}

TEST(PlacedPictures, APictureOfTheDrawingCoversItsPlacedPictures)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct
    {
        const char *name;
        float angle;
        // The extent's size; a turned picture takes the circle about its bounds.
        QSizeF size;
    } cases[] = {
        {"level", 0.0f, {60, 20}},
        {"turned", float(M_PI / 2), {2 * std::hypot(30.0, 10.0), 2 * std::hypot(30.0, 10.0)}},
    };
    for (const auto &c : cases) {
        CZqLayer layer;
        layer.AddDaoElement(Placed(QRectF(20, 40, 60, 20), c.angle, Png(60, 20, Qt::red)));
        const ZQRECT extent = layer.GetPictureExtent();
        EXPECT_NEAR(extent.pt2.x - extent.pt1.x, c.size.width(), 1e-6) << c.name;
        EXPECT_NEAR(extent.pt2.y - extent.pt1.y, c.size.height(), 1e-6) << c.name;
        const QString path = folder.filePath(QLatin1String(c.name) + QStringLiteral(".png"));
        ASSERT_TRUE(layer.SaveImageFile(path, 0xFFFFFF, QStringLiteral("png"))) << c.name;
        const QImage picture(path);
        ASSERT_FALSE(picture.isNull()) << c.name;
        // The picture's centre is also the centre of its extent, so the middle pixel is red at
        // either angle and whatever size the image is saved at.
        EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() / 2), qRgb(255, 0, 0)) << c.name;
    }
    // A layer with nothing placed on it must report no extent.
    CZqLayer empty;
    EXPECT_FALSE(ZqGeom::HasExtent(empty.GetPictureExtent()));
}
