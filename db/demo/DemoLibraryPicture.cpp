/*
 * Draws small pictures in memory and returns them as PNG bytes. The public methods share one path:
 * blank() makes an image of one colour, a painter in an inner scope draws on it, and pngOf()
 * encodes the result once the painter has ended. drawWeave() holds the patterns behind material(),
 * elementOutline() the shapes behind element(). No state is kept between calls, so a picture
 * depends on its arguments alone.
 */
#include "DemoLibraryPicture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace qelvo::db {

namespace {

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// RGB32 carries no transparency, so the half transparent brushes used later blend into this fill
// and the picture stays opaque.
QImage blank(int width, int height, const QColor &fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// Expects an image already filled with the colour. Plain, Twill, Check, Stripe and Knit let that
// fill show as the ground, while Button, Zip and Label first cover it with a light grey and use
// the colour for the object itself. The pattern pitches are fixed pixels, so a larger swatch shows
// more repeats, not bigger ones.
void drawWeave(QPainter &painter, DemoLibraryPicture::Weave weave, const QColor &colour, int size)
{
    using Weave = DemoLibraryPicture::Weave;
    const QColor dark = colour.darker(130);
    const QColor light = colour.lighter(125);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (weave) {
    case Weave::Plain:
        painter.setPen(QPen(dark, 1));
        for (int k = 0; k < size; k += 4) {
            painter.drawLine(k, 0, k, size);
            painter.drawLine(0, k, size, k);
        }
        break;
    case Weave::Twill:
        painter.setPen(QPen(dark, 2));
        // Starting at -size covers the upper left half too: at 160 the first line runs from (-160,
        // 160) to (0, 0), the last from (152, 160) to (312, 0), cut off at the edge.
        for (int k = -size; k < size; k += 8)
            painter.drawLine(k, size, k + size, 0);
        break;
    case Weave::Check:
        painter.setPen(Qt::NoPen);
        // With alpha 120 the bands darken twice where they cross, which gives the check its third
        // tone.
        painter.setBrush(QColor(dark.red(), dark.green(), dark.blue(), 120));
        for (int k = 0; k < size; k += 32) {
            painter.drawRect(k, 0, 12, size);
            painter.drawRect(0, k, size, 12);
        }
        break;
    case Weave::Stripe:
        painter.setPen(Qt::NoPen);
        painter.setBrush(light);
        for (int k = 0; k < size; k += 20)
            painter.drawRect(k, 0, 7, size);
        break;
    case Weave::Knit:
        painter.setPen(QPen(dark, 1.5));
        for (int y = 0; y < size; y += 10)
            for (int x = 0; x < size; x += 10) {
                painter.drawLine(x, y, x + 5, y + 9);
                painter.drawLine(x + 10, y, x + 5, y + 9);
            }
        break;
    case Weave::Button: {
        painter.fillRect(0, 0, size, size, QColor(235, 232, 226));
        painter.setPen(QPen(dark, 3));
        painter.setBrush(colour);
        const QRectF face(size * 0.15, size * 0.15, size * 0.7, size * 0.7);
        painter.drawEllipse(face);
        painter.setBrush(dark);
        const double hole = size * 0.08;
        for (const QPointF &at :
             {QPointF(0.42, 0.42), QPointF(0.58, 0.42), QPointF(0.42, 0.58), QPointF(0.58, 0.58)})
            painter.drawEllipse(QPointF(at.x() * size, at.y() * size), hole / 2, hole / 2);
        break;
    }
    case Weave::Zip:
        painter.fillRect(0, 0, size, size, QColor(235, 232, 226));
        painter.fillRect(size / 2 - 18, 0, 36, size, colour);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(190, 190, 196));
        // The right column sits 4 pixels lower than the left one, so a tooth faces a gap on the
        // other side, as in a closed zip.
        for (int y = 0; y < size; y += 8) {
            painter.drawRect(size / 2 - 8, y, 8, 4);
            painter.drawRect(size / 2, y + 4, 8, 4);
        }
        break;
    case Weave::Label:
        painter.fillRect(0, 0, size, size, QColor(235, 232, 226));
        painter.setPen(QPen(dark, 2));
        painter.setBrush(colour);
        painter.drawRoundedRect(QRectF(size * 0.1, size * 0.3, size * 0.8, size * 0.4), 6, 6);
        painter.setPen(QPen(light, 3));
        painter.drawLine(QPointF(size * 0.22, size * 0.45), QPointF(size * 0.78, size * 0.45));
        painter.drawLine(QPointF(size * 0.22, size * 0.56), QPointF(size * 0.6, size * 0.56));
        break;
    }
}

// Points are fractions of the side s, so one outline serves at several sizes. kind wraps at six: 7
// gives the patch pocket again, and a negative kind that is not a multiple of six ends in the bow.
QPainterPath elementOutline(int kind, double s)
{
    QPainterPath path;
    switch (kind % 6) {
    case 0: // a pointed collar
        path.moveTo(0.1 * s, 0.25 * s);
        path.quadTo(0.5 * s, 0.45 * s, 0.9 * s, 0.25 * s);
        path.lineTo(0.75 * s, 0.75 * s);
        path.lineTo(0.5 * s, 0.5 * s);
        path.lineTo(0.25 * s, 0.75 * s);
        path.closeSubpath();
        break;
    case 1: // a patch pocket
        path.moveTo(0.2 * s, 0.2 * s);
        path.lineTo(0.8 * s, 0.2 * s);
        path.lineTo(0.8 * s, 0.7 * s);
        path.lineTo(0.5 * s, 0.85 * s);
        path.lineTo(0.2 * s, 0.7 * s);
        path.closeSubpath();
        break;
    case 2: // a cuff
        path.addRoundedRect(QRectF(0.15 * s, 0.35 * s, 0.7 * s, 0.3 * s), 0.06 * s, 0.06 * s);
        break;
    case 3: // a round collar
        path.moveTo(0.1 * s, 0.3 * s);
        path.cubicTo(0.2 * s, 0.9 * s, 0.8 * s, 0.9 * s, 0.9 * s, 0.3 * s);
        // Ends on the starting point, so the outline is closed without closeSubpath().
        path.quadTo(0.5 * s, 0.5 * s, 0.1 * s, 0.3 * s);
        break;
    case 4: // a flap
        path.moveTo(0.15 * s, 0.3 * s);
        path.lineTo(0.85 * s, 0.3 * s);
        path.lineTo(0.85 * s, 0.5 * s);
        path.quadTo(0.5 * s, 0.8 * s, 0.15 * s, 0.5 * s);
        path.closeSubpath();
        break;
    default: // a bow
        path.moveTo(0.5 * s, 0.5 * s);
        path.lineTo(0.1 * s, 0.25 * s);
        path.lineTo(0.1 * s, 0.75 * s);
        path.closeSubpath();
        path.moveTo(0.5 * s, 0.5 * s);
        path.lineTo(0.9 * s, 0.25 * s);
        path.lineTo(0.9 * s, 0.75 * s);
        path.closeSubpath();
        break;
    }
    return path;
}

} // namespace

QByteArray DemoLibraryPicture::material(const QColor &colour, Weave weave, int size)
{
    QImage image = blank(size, size, colour);
    {
        QPainter painter(&image);
        drawWeave(painter, weave, colour, size);
    }
    return pngOf(image);
}

QByteArray DemoLibraryPicture::colourCard(const QColor &colour, int size)
{
    QImage image = blank(size, size, colour);
    {
        QPainter painter(&image);
        QLinearGradient fold(0, 0, size, size);
        fold.setColorAt(0, QColor(255, 255, 255, 50));
        fold.setColorAt(1, QColor(0, 0, 0, 50));
        painter.fillRect(image.rect(), fold);
    }
    return pngOf(image);
}

QByteArray DemoLibraryPicture::element(int kind, const QColor &colour, int size)
{
    QImage image = blank(size, size, QColor(250, 250, 248));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour.darker(160), 3));
        painter.setBrush(colour);
        painter.drawPath(elementOutline(kind, size));
        painter.setPen(QPen(colour.darker(200), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // The same shape at 90 percent, shifted by 5 percent so that both share a centre: 0.5 *
        // 0.9 + 0.05 = 0.5. At 140 the shift is 7 pixels.
        painter.drawPath(elementOutline(kind, size * 0.9).translated(size * 0.05, size * 0.05));
    }
    return pngOf(image);
}

QByteArray DemoLibraryPicture::mood(const QColor &first, const QColor &second, const QColor &third, int width)
{
    const int height = width * 2 / 3;
    QImage image = blank(width, height, first);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(second);
        painter.drawEllipse(QPointF(width * 0.35, height * 0.6), width * 0.3, height * 0.35);
        // Painted last, so the third colour covers the second where the two ellipses overlap.
        painter.setBrush(third);
        painter.drawEllipse(QPointF(width * 0.72, height * 0.35), width * 0.2, height * 0.25);
    }
    return pngOf(image);
}

} // namespace qelvo::db
