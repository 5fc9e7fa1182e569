#include "ZqPaint.h"

#include "CZqPoint.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ZqPaint {

QColor ToQColor(COLORREF c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

COLORREF FromQColor(const QColor &c)
{
    return COLORREF(c.red()) | (COLORREF(c.green()) << 8) | (COLORREF(c.blue()) << 16);
}

double ColourDistance(COLORREF a, COLORREF b)
{
    // Brightness shares of red, green and blue.
    constexpr double kWeights[3] = {0.299, 0.587, 0.114};
    double sum = 0.0;
    for (int channel = 0; channel < 3; ++channel) {
        const double d = double(int((a >> (8 * channel)) & 0xFF) - int((b >> (8 * channel)) & 0xFF));
        sum += kWeights[channel] * d * d;
    }
    return std::sqrt(sum);
}

COLORREF VisibleColour(COLORREF colour, COLORREF background)
{
    colour &= 0xFFFFFF;
    background &= 0xFFFFFF;
    if (ColourDistance(colour, background) >= kMinColourDistance)
        return colour;
    const COLORREF white = 0xFFFFFF, black = 0;
    return ColourDistance(background, black) < ColourDistance(background, white) ? white : black;
}

COLORREF PainterBackground(const QPainter *painter)
{
    return painter ? FromQColor(painter->background().color()) : COLORREF(0xFFFFFF);
}

QColor VisibleColour(const QPainter *painter, COLORREF colour)
{
    return ToQColor(VisibleColour(colour, PainterBackground(painter)));
}

QColor VisibleColour(const QPainter *painter, const QColor &colour)
{
    QColor visible = VisibleColour(painter, FromQColor(colour));
    visible.setAlpha(colour.alpha());
    return visible;
}

QPen VisiblePen(const QPainter *painter, QPen pen)
{
    const QColor colour = pen.color();
    const QColor visible = VisibleColour(painter, colour);
    if (visible != colour)
        pen.setColor(visible);
    return pen;
}

QPen CosmeticPen(const QColor &c, double width, Qt::PenStyle style)
{
    QPen pen(c, std::max(1.0, width), style, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    return pen;
}

QPen ElementPen(int penStyle, double width, COLORREF colour)
{
    const QColor c = ToQColor(colour);
    switch (penStyle) {
    case 1:
        return CosmeticPen(c, width, Qt::DashLine);
    case 2:
        return CosmeticPen(c, width, Qt::DotLine);
    case 3:
        return CosmeticPen(c, width, Qt::DashDotLine);
    case 4:
        return CosmeticPen(c, width, Qt::DashDotDotLine);
    case kStitchPenStyle: {
        QPen pen = CosmeticPen(c, width, Qt::CustomDashLine);
        pen.setDashPattern({4.0, 2.0, 1.0, 2.0});
        return pen;
    }
    default:
        return CosmeticPen(c, width, Qt::SolidLine);
    }
}

QPen DashRunPen(const QList<double> &runs, double width, COLORREF colour)
{
    QList<qreal> pattern;
    for (double run : runs)
        if (run > 0.0 && std::isfinite(run))
            pattern << run;
    if (pattern.isEmpty())
        return CosmeticPen(ToQColor(colour), width, Qt::SolidLine);
    // A pattern needs pairs: an odd count repeats itself once.
    if (pattern.size() % 2 == 1)
        pattern += pattern;
    QPen pen = CosmeticPen(ToQColor(colour), width, Qt::CustomDashLine);
    pen.setDashPattern(pattern);
    return pen;
}

void ApplyPen(QPainter *painter, const QPen &pen)
{
    const QPen visible = VisiblePen(painter, pen);
    if (painter->pen() != visible)
        painter->setPen(visible);
}

bool BoxMeetsClip(const ZQRECT &box, const ZQRECT &clip)
{
    if (IsZeroRect(clip))
        return true;
    const double bx1 = std::min(box.pt1.x, box.pt2.x), bx2 = std::max(box.pt1.x, box.pt2.x);
    const double by1 = std::min(box.pt1.y, box.pt2.y), by2 = std::max(box.pt1.y, box.pt2.y);
    const double cx1 = std::min(clip.pt1.x, clip.pt2.x), cx2 = std::max(clip.pt1.x, clip.pt2.x);
    const double cy1 = std::min(clip.pt1.y, clip.pt2.y), cy2 = std::max(clip.pt1.y, clip.pt2.y);
    return bx1 <= cx2 && bx2 >= cx1 && by1 <= cy2 && by2 >= cy1;
}

} // namespace ZqPaint

void DrawCross(QPainter *painter, const CZqPoint &pt, COLORREF c1, COLORREF c2, double size)
{
    DrawCrosses(painter, QList<CZqPoint>{pt}, c1, c2, size);
}

void DrawCrosses(QPainter *painter, const QList<CZqPoint> &points, COLORREF c1, COLORREF c2, double size)
{
    if (!painter || !(size > 0.0))
        return;
    const double half = size / 2.0;
    QList<QLineF> arms;
    QList<QRectF> frames;
    arms.reserve(2 * points.size());
    frames.reserve(points.size());
    for (const CZqPoint &pt : points) {
        if (pt.IsInfPt())
            continue;
        const QPointF centre(pt.x, pt.y);
        arms << QLineF(centre + QPointF(-size, 0.0), centre + QPointF(size, 0.0))
             << QLineF(centre + QPointF(0.0, -size), centre + QPointF(0.0, size));
        frames << QRectF(centre - QPointF(half, half), centre + QPointF(half, half));
    }
    if (frames.isEmpty())
        return;
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(ZqPaint::CosmeticPen(ZqPaint::VisibleColour(painter, c1), 1.0, Qt::SolidLine));
    painter->drawLines(arms);
    painter->setPen(ZqPaint::CosmeticPen(ZqPaint::VisibleColour(painter, c2), 1.0, Qt::SolidLine));
    painter->drawRects(frames);
    painter->restore();
}
