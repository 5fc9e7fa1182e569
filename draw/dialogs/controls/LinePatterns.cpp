/*
 * Builds each pattern as plain line segments first and draws them in a separate step, so the
 * geometry needs no painter. BlockPattern picks the builder from a block's kind, and DrawPattern
 * strokes the result with the width and dash flag the builder left in it.
 */
#include "LinePatterns.h"

#include "OwnerDraw.h"

#include <QPainter>

#include <cmath>
#include <numbers>

int ParallelLineShift(int k)
{
    // The integer division pairs the lines: k = 0 and 1 both give 5, k = 2 and 3 both give 10, and
    // odd k goes upwards.
    const int shift = k / 2 * 5 + 5;
    return k % 2 == 0 ? shift : -shift;
}

PatternStroke ParallelLines(int count, QPoint from, QPoint to)
{
    PatternStroke stroke{{QLine(from, to)}, 2, true};
    // The unshifted line is already in the list, so a count of 3 adds two, at +5 and -5; a count
    // of 1 or less leaves it alone.
    for (int k = 0; k < count - 1; ++k) {
        const QPoint shift(0, ParallelLineShift(k));
        stroke.lines.append(QLine(from + shift, to + shift));
    }
    return stroke;
}

PatternStroke DoubleWave(int a, int b, QPoint from, QPoint to)
{
    PatternStroke stroke;
    const double period = a + 12;
    for (const int sign : {1, -1}) {
        QPoint previous = from;
        for (int i = 0; i < to.x(); ++i) {
            // The second pass mirrors the first about the start height. With a = 8 and b = 4 the
            // period is 20, so step 5 lies 4 pixels below the start and, in the other pass, 4
            // above.
            const double y = from.y() + sign * b * std::sin(2 * std::numbers::pi * i / period);
            const QPoint next(from.x() + i, int(std::trunc(y)));
            stroke.lines.append(QLine(previous, next));
            previous = next;
        }
    }
    return stroke;
}

PatternStroke Ladder(int a, int b, QPoint from, QPoint to)
{
    const int x1 = from.x();
    const int y1 = from.y();
    PatternStroke stroke{{QLine(x1, y1, to.x(), y1), QLine(x1, y1 + b, to.x(), y1 + b)}};
    // A step of zero or less would never bring the loop below to its end.
    if (a <= 0)
        return stroke;
    for (int x = x1; x < to.x(); x += a)
        stroke.lines.append(QLine(x, y1, x, y1 + b));
    return stroke;
}

PatternStroke SquareWave(int a, int b, int baselineOffset, QPoint from, QPoint to)
{
    PatternStroke stroke;
    QPoint at = from;
    for (int i = 0; i < to.x(); ++i) {
        QPoint next = at;
        // Four steps make one cycle: right, down by b, right, up by b. Eight steps with a = 10
        // thus advance 40 pixels, and the baseline below ends at that x, not at to.x().
        switch (i % 4) {
        case 1:
            next.ry() += b;
            break;
        case 3:
            next.ry() -= b;
            break;
        default:
            next.rx() += a;
        }
        stroke.lines.append(QLine(at, next));
        at = next;
    }
    const int baseline = from.y() + baselineOffset;
    stroke.lines.append(QLine(from.x(), baseline, at.x(), baseline));
    return stroke;
}

PatternStroke BlockPattern(const PatternBlock &block, QPoint from, QPoint to)
{
    switch (block.kind) {
    case 0:
        return ParallelLines(block.lineCount, from, to);
    case 1:
        return DoubleWave(block.sizeA, block.sizeB, from, to);
    case 2:
        return Ladder(block.sizeA, block.sizeB, from, to);
    case 3:
        return SquareWave(block.sizeA, block.sizeB, block.baselineOffset, from, to);
    default:
        return {};
    }
}

void DrawPattern(QPainter &painter, const PatternStroke &stroke)
{
    if (stroke.lines.isEmpty())
        return;
    QPen pen(Qt::black, stroke.penWidth);
    // Qt counts dash lengths in pen widths, so the dashes grow with the pen.
    if (stroke.dashed)
        pen.setDashPattern(GdiPlusDashPattern(1));
    painter.save();
    painter.setPen(pen);
    painter.drawLines(stroke.lines);
    painter.restore();
}
