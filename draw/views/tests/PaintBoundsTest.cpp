// The bounds device against real painting: whatever a drawing puts on a picture lies inside
// the bounds the device measured for the same drawing.
#include "CPaintBounds.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The smallest rectangle holding every pixel that is not white; empty when there is none.
QRect PaintedRect(const QImage &image)
{
    // Starts as a null rectangle, which a union ignores, so the first coloured pixel sets the
    // rectangle and a white image leaves it empty.
    QRect painted;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0xFFFFFFFFu)
                painted |= QRect(x, y, 1, 1);
    return painted;
}

} // namespace

// Each drawing is a function so that it can be replayed unchanged three times: straight onto an
// image, through the device without a target, and through the device onto a second image.
TEST(PaintBounds, HoldsEverythingADrawingPaints)
{
    using Draw = std::function<void(QPainter &)>;
    // The translation applies to a point first and the scale after it: (30, 30) becomes (34 * 2.5,
    // 36 * 2.5) = (85, 90).
    const QTransform scaled = QTransform::fromScale(2.5, 2.5).translate(4, 6);
    const struct
    {
        const char *name;
        QTransform transform;
        Draw draw;
    } cases[] = {
        {"cosmetic line", scaled,
         [](QPainter &p) {
             // A cosmetic pen keeps its width in device pixels, so the scale of 2.5 must move the
             // line without widening it.
             QPen pen(Qt::red, 0);
             pen.setCosmetic(true);
             p.setPen(pen);
             p.drawLine(QPointF(10.3, 10.7), QPointF(60.2, 30.1));
         }},
        {"wide pen, miter join", scaled,
         [](QPainter &p) {
             QPen pen(Qt::blue, 4.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
             p.setPen(pen);
             // The mitre at this sharp tip reaches about 6.3 units past the middle point, some 16
             // pixels after scaling. Half the pen width is only 2 units, so points widened by that
             // alone would give bounds that are too small.
             const QPointF spike[3] = {{20, 40}, {30, 10}, {40, 40}};
             p.drawPolyline(spike, 3);
         }},
        {"filled dot", scaled,
         [](QPainter &p) {
             p.setPen(Qt::black);
             p.setBrush(Qt::green);
             p.drawEllipse(QPointF(30, 30), 2.0, 2.0);
         }},
        {"rotated square", QTransform().translate(100, 100).rotate(30),
         [](QPainter &p) {
             p.setPen(QPen(Qt::black, 0));
             // Turned by 30 degrees, the 80 by 40 rectangle needs about 89 by 75 pixels, so the
             // bounds have to come from the mapped corners.
             p.drawRect(QRectF(-40, -20, 80, 40));
         }},
        {"curve path", scaled,
         [](QPainter &p) {
             QPainterPath path(QPointF(5, 50));
             // The control points lie well off the curve. Mapped, they span y from -10 to 240, and
             // a box around them, clipped to the image, would be about 163 by 240 = 39120 pixels,
             // over the area limit of 36000 checked below.
             path.cubicTo(QPointF(20, -10), QPointF(50, 90), QPointF(70, 20));
             p.setPen(QPen(Qt::black, 1.5));
             p.drawPath(path);
         }},
        {"text without the transform", scaled,
         [](QPainter &p) {
             // The anchor has to be mapped before the reset drops the transform: (20, 40) lands on
             // (60, 115), while the font keeps its 18 device pixels.
             const QPointF at = p.transform().map(QPointF(20, 40));
             p.save();
             p.resetTransform();
             QFont font;
             font.setPixelSize(18);
             // Slanted glyphs can reach past their advance width, so the advance alone would not
             // bound the text.
             font.setItalic(true);
             p.setFont(font);
             p.setPen(Qt::black);
             p.drawText(at, QStringLiteral("12.5 cm Wg"));
             p.restore();
         }},
        {"opaque text background", QTransform(),
         [](QPainter &p) {
             // In opaque mode the background behind the text is filled as well, which covers more
             // than the strokes of the letters.
             p.setBackgroundMode(Qt::OpaqueMode);
             p.setBackground(Qt::yellow);
             p.drawText(QPointF(40, 120), QStringLiteral("label"));
         }},
        {"fill and picture", QTransform().translate(10, 20),
         [](QPainter &p) {
             p.fillRect(QRectF(3, 4, 20, 10), Qt::magenta);
             QImage dot(6, 6, QImage::Format_RGB32);
             dot.fill(Qt::cyan);
             p.drawImage(QPointF(100, 50), dot);
         }},
        {"points", scaled,
         [](QPainter &p) {
             p.setPen(QPen(Qt::black, 3.0));
             const QPointF pts[2] = {{12, 12}, {50, 44}};
             p.drawPoints(pts, 2);
         }},
    };
    for (const auto &c : cases) {
        QImage image(300, 240, QImage::Format_RGB32);
        // A new QImage has undefined pixels, and white is what PaintedRect takes for unpainted.
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&image);
            painter.setTransform(c.transform);
            c.draw(painter);
        }
        CPaintBounds bounds(image);
        {
            QPainter painter(&bounds);
            painter.setTransform(c.transform);
            c.draw(painter);
        }
        // Drawn through the device onto a target: the same pixels, the same bounds.
        QImage through(image.size(), QImage::Format_RGB32);
        through.fill(Qt::white);
        CPaintBounds drawing(through, &through);
        {
            QPainter painter(&drawing);
            painter.setTransform(c.transform);
            c.draw(painter);
        }
        EXPECT_EQ(through, image) << c.name;
        EXPECT_EQ(drawing.Bounds(), bounds.Bounds()) << c.name;
        const QRect painted = PaintedRect(image);
        // Without this a drawing that left no mark would prove nothing about the bounds.
        ASSERT_FALSE(painted.isEmpty()) << c.name;
        EXPECT_TRUE(bounds.Bounds().contains(painted))
            << c.name << ": painted " << painted.x() << "," << painted.y() << " " << painted.width() << "x"
            << painted.height();
        // Generous, not everything: a small drawing keeps a small rectangle.
        EXPECT_LT(bounds.Bounds().width() * bounds.Bounds().height(), image.width() * image.height() / 2)
            << c.name;
    }
}

TEST(PaintBounds, NothingPaintedNothingOffTheDevice)
{
    // The pixels stay unset because only the bounds are looked at.
    QImage image(100, 80, QImage::Format_RGB32);
    CPaintBounds bounds(image);
    {
        QPainter painter(&bounds);
        painter.setPen(Qt::black);
        painter.drawLine(QPointF(-500, -500), QPointF(-300, -400));
    }
    EXPECT_TRUE(bounds.Bounds().isEmpty());
    CPaintBounds partly(image);
    {
        QPainter painter(&partly);
        painter.setPen(Qt::black);
        // The ends are far beyond the range of int, so they must be clipped before any conversion
        // to whole pixels.
        painter.drawLine(QPointF(-1e30, 40), QPointF(1e30, 40));
    }
    EXPECT_EQ(partly.Bounds().left(), 0);
    // QRect's right edge is left + width - 1, hence 99 for a width of 100.
    EXPECT_EQ(partly.Bounds().right(), 99);
}
