// A large drag image drawn through its picture looks as the copies drawn where they now are, on
// black and white canvases; the picture is made once for a gesture and again only when the view's
// mapping changes or the motion brings in what it does not hold.
#include "CZqMoveBuffer.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// Smaller than the selection at four times: the curves then reach about x = 717 and y = 468, so
// part of them starts outside the canvas and a move can bring it in. At twice they span about 40
// to 358 by 40 to 234 and fit whole.
constexpr QSize kDevice(400, 300);

// Thirty wavy curves of 200 vertices (past the picture's threshold), in many colours.
void FillBuffer(CZqMoveBuffer &buffer)
{
    for (int c = 0; c < 30; ++c) {
        // The factor gives each curve its own colour, from 0x070E1C for c = 0 to 0x244890 for c =
        // 29. None is black or white, so DrawnBounds can find the curves on either canvas.
        CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, COLORREF(0x10204 * (c + 7)) & 0xFFFFFF);
        curve.SetIsDrawStaEndpt(c % 2);
        for (int i = 0; i < 200; ++i)
            curve.m_ptArray.append(CZqPoint(20 + i * 0.8, 25 + c * 3 + 5 * std::sin(i * 0.1 + c), 0.0));
        buffer.AddCurve(curve);
    }
}

QImage Canvas(QRgb background)
{
    // RGB32 pixels read back with alpha 0xFF, so a background must carry it too, as 0xFF000000
    // does, for DrawnBounds to match an untouched pixel.
    QImage image(kDevice, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

// The buffer is not const because Draw may make the picture. A call can thus raise MadeCount, and
// some tests call this for that effect alone and drop the image.
QImage ThroughThePicture(CZqMoveBuffer &buffer, const QTransform &view, QRgb background)
{
    QImage image = Canvas(background);
    QPainter painter(&image);
    painter.setTransform(view);
    buffer.Draw(&painter);
    return image;
}

// The reference for the picture: the curves are drawn one by one under the same transform, without
// the buffer's Draw. The loop copies each curve, so drawing leaves the buffer's own as they are.
QImage CopiesDrawn(const CZqMoveBuffer &buffer, const QTransform &view, QRgb background)
{
    QImage image = Canvas(background);
    QPainter painter(&image);
    painter.setTransform(view);
    for (CZqCurve curve : buffer.Curves())
        curve.Draw(&painter, 1.0, ZQRECT{});
    return image;
}

// The largest difference of a colour channel between the two pictures.
int LargestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    // Both images must have the same size, since the loops run over the first one's only. Alpha is
    // not compared.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

QRect DrawnBounds(const QImage &image, QRgb background)
{
    // A null QRect united with another gives the other, so the first differing pixel starts the
    // bounds. With none, the result equals QRect(), which a caller can test for.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

TEST(DragPicture, AMovedSelectionLooksAsItsCopiesDrawnOnBlackAndWhite)
{
    // A fringe of the background's colour kept in the picture would be hidden on a canvas of that
    // colour and show on the other.
    for (const QRgb background : {0xFF000000u, 0xFFFFFFFFu}) {
        CZqMoveBuffer buffer;
        FillBuffer(buffer);
        const QTransform fourTimes = QTransform::fromScale(4, 4);
        const struct
        {
            const char *name;
            QTransform view;
            CZqPoint offset;
            // The total made since the buffer was created, not the number for this step.
            int made;
        } steps[] = {
            {"first step", fourTimes, {0, 0, 0}, 1},
            {"moved within the picture", fourTimes, {-1.5, 2.25, 0}, 1},
            {"further, still within", fourTimes, {-35, -10, 0}, 1},
            {"what the picture does not hold comes in", fourTimes, {-30, 0, 0}, 2},
            {"back, past what the new picture holds", fourTimes, {65, 8, 0}, 3},
            {"the view zoomed", QTransform::fromScale(2, 2), {1, 1, 0}, 4},
            {"the view panned",
             QTransform::fromScale(2, 2) * QTransform::fromTranslate(-17, 9),
             {1, 0, 0},
             5},
        };
        // The offsets add up, so a row depends on those above it: the fourth leaves the selection
        // 66.5 to the left, 266 pixels at four times, and the fifth brings it back to -1.5. In the
        // last row the pan follows the scale and counts in pixels: (20, 25) falls on (23, 59).
        for (const auto &step : steps) {
            buffer.Offset(step.offset);
            const QImage shown = ThroughThePicture(buffer, step.view, background);
            // A difference of 2 in 255 is let through, as drawing by way of a picture need not
            // round as direct drawing does.
            EXPECT_LE(LargestDifference(shown, CopiesDrawn(buffer, step.view, background)), 2)
                << step.name << " on " << std::hex << background;
            // Two blank images would pass the comparison above.
            EXPECT_NE(DrawnBounds(shown, background), QRect()) << step.name;
            EXPECT_EQ(buffer.Picture().MadeCount(), step.made) << step.name;
        }
        // New copies make a new picture.
        buffer.Clear();
        FillBuffer(buffer);
        ThroughThePicture(buffer, fourTimes, background);
        // Clear does not restart the count, which goes on from 5.
        EXPECT_EQ(buffer.Picture().MadeCount(), 6);
    }
}

TEST(DragPicture, ATurnedSelectionIsDrawnWhereItsCopiesAreWithoutANewPicture)
{
    for (const QRgb background : {0xFF000000u, 0xFFFFFFFFu}) {
        CZqMoveBuffer buffer;
        FillBuffer(buffer);
        const QTransform view = QTransform::fromScale(2, 2);
        // Makes the one picture, from the curves before any turn.
        ThroughThePicture(buffer, view, background);
        for (const double degrees : {10.0, 35.0, 90.0}) {
            // The turns add up to 10, 45 and 135 degrees, about the point that this view puts at
            // the canvas's centre.
            buffer.Rotate(CZqPoint(100, 75, 0), degrees);
            const QRect shown = DrawnBounds(ThroughThePicture(buffer, view, background), background);
            const QRect expected = DrawnBounds(CopiesDrawn(buffer, view, background), background);
            // Only the four edges are compared, since the pixels of a turned picture need not
            // match those of turned curves one by one.
            for (const int difference :
                 {shown.left() - expected.left(), shown.top() - expected.top(),
                  shown.right() - expected.right(), shown.bottom() - expected.bottom()})
                EXPECT_LE(std::abs(difference), 2) << degrees << " on " << std::hex << background;
        }
        EXPECT_EQ(buffer.Picture().MadeCount(), 1);
    }
}

// A few curves are drawn as they are, with no picture.
TEST(DragPicture, ASmallSelectionIsDrawnDirectly)
{
    CZqMoveBuffer buffer;
    CZqCurve line(CZqCurve::StylePolyline, 0, 1.0, 0x00FF00);
    line.m_ptArray.append(CZqPoint(10, 10, 0));
    line.m_ptArray.append(CZqPoint(90, 40, 0));
    buffer.AddCurve(line);
    buffer.Offset(CZqPoint(5, 5, 0));
    const QImage shown = ThroughThePicture(buffer, QTransform(), 0xFF000000u);
    // Equality is exact here, with no tolerance, because the same direct drawing is expected on
    // both sides.
    EXPECT_TRUE(shown == CopiesDrawn(buffer, QTransform(), 0xFF000000u));
    EXPECT_EQ(buffer.Picture().MadeCount(), 0);
}

// The picture made when the selection is taken draws nothing; the gesture's steps then draw it,
// turned, without a new one, where the copies turned through every step together are.
TEST(DragPicture, APicturePreparedBeforeTheSweepServesEveryStep)
{
    for (const QRgb background : {0xFF000000u, 0xFFFFFFFFu}) {
        CZqMoveBuffer buffer;
        FillBuffer(buffer);
        const QTransform view = QTransform::fromScale(2, 2);
        // The inner scope ends the painter before the image is compared.
        QImage taken = Canvas(background);
        {
            QPainter painter(&taken);
            painter.setTransform(view);
            buffer.PreparePicture(&painter);
        }
        EXPECT_TRUE(taken == Canvas(background)) << std::hex << background;
        EXPECT_EQ(buffer.Picture().MadeCount(), 1);
        // Twelve steps of 7.5 degrees make a quarter turn. The bounds are checked only after the
        // last, so the 2 pixels limit the drift of all the steps together.
        for (int step = 0; step < 12; ++step) {
            buffer.Rotate(CZqPoint(100, 75, 0), 7.5);
            ThroughThePicture(buffer, view, background);
        }
        const QRect shown = DrawnBounds(ThroughThePicture(buffer, view, background), background);
        const QRect expected = DrawnBounds(CopiesDrawn(buffer, view, background), background);
        for (const int difference : {shown.left() - expected.left(), shown.top() - expected.top(),
                                     shown.right() - expected.right(), shown.bottom() - expected.bottom()})
            EXPECT_LE(std::abs(difference), 2) << std::hex << background;
        EXPECT_EQ(buffer.Picture().MadeCount(), 1);
    }
}
