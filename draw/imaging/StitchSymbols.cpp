/*
 * Draws the stitch symbols in code instead of loading them, and hands them out by number. One
 * table holds caption and width, and its order decides what Draw paints. Picture turns a number
 * into a table index, draws the symbol at its first request and keeps it for later ones.
 */
#include "StitchSymbols.h"

#include <QPainter>

#include <array>

namespace {

struct Symbol
{
    const char *caption;
    int width;
};

// The position in this table carries meaning: 0 and 1 have drawings of their own, and from 2 on an
// even index is a left crossing. A new row must keep the pairs and match Count.
constexpr std::array<Symbol, StitchSymbols::Count> Symbols{{
    {"FRONT", 14},
    {"BACK", 14},
    {"CROSS 1x1 Left", 28},
    {"CROSS 1x1 Right", 28},
    {"CROSS 2x2 Left", 56},
    {"CROSS 2x2 Right", 56},
    {"CROSS 3x3 Left", 84},
    {"CROSS 3x3 Right", 84},
    {"CROSS 4x4 Left", 111},
    {"CROSS 4x4 Right", 111},
    {"CROSS 5x5 Left", 139},
    {"CROSS 5x5 Right", 139},
    {"CROSS 2x1 Left", 42},
    {"CROSS 2x1 Right", 42},
    {"CROSS 1x2 Left", 42},
    {"CROSS 1x2 Right", 42},
}};

bool InRange(int index)
{
    return index >= 0 && index < StitchSymbols::Count;
}

QImage Draw(int index)
{
    const int width = Symbols[size_t(index)].width;
    const int h = StitchSymbols::Height;
    QImage image(width, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    // The half-pixel offset centres the one-pixel pen on the outermost pixels, so the border is
    // neither blurred nor clipped.
    painter.drawRect(QRectF(0.5, 0.5, width - 1, h - 1));
    if (index == 0) {
        // Front: a loop seen from the face.
        painter.drawLine(QPointF(3, 3), QPointF(7, 11));
        painter.drawLine(QPointF(7, 11), QPointF(11, 3));
    } else if (index == 1) {
        // Back: a bar across the cell.
        painter.setBrush(Qt::black);
        painter.drawEllipse(QPointF(7, 7), 2.5, 2.5);
    } else {
        // Crossings: the stitch passing in front is the thick line.
        const bool left = index % 2 == 0;
        const QLineF rising(2, h - 3, width - 3, 2);
        const QLineF falling(2, 2, width - 3, h - 3);
        painter.drawLine(left ? falling : rising);
        painter.setPen(QPen(Qt::black, 2.5));
        // Drawn second so that it covers the thin line: index 4 is even, so its rising line lies
        // on top.
        painter.drawLine(left ? rising : falling);
    }
    return image;
}

} // namespace

namespace StitchSymbols {

QString Caption(int index)
{
    return InRange(index) ? QLatin1String(Symbols[size_t(index)].caption) : QString();
}

int Width(int index)
{
    return InRange(index) ? Symbols[size_t(index)].width : 0;
}

QImage Picture(int number)
{
    const int index = number - FirstNumber;
    if (!InRange(index))
        return {};
    static std::array<QImage, Count> pictures;
    if (pictures[size_t(index)].isNull())
        pictures[size_t(index)] = Draw(index);
    return pictures[size_t(index)];
}

} // namespace StitchSymbols
