// Painter helpers: COLORREF to QColor, kernel pen styles to Qt pens, clip tests.
#pragma once

#include "ZqTypes.h"

#include <QColor>
#include <QList>
#include <QPen>

class CZqPoint;
class QPainter;

namespace ZqPaint {

// Pen style 7: the stitch pattern.
inline constexpr int kStitchPenStyle = 7;

QColor ToQColor(COLORREF c);
COLORREF FromQColor(const QColor &c);
// A cosmetic pen of width device pixels (at least one).
QPen CosmeticPen(const QColor &c, double width, Qt::PenStyle style);
// The pen of an element: kernel style 0-4 (solid, dash, dot, dash-dot, dash-dot-dot) or 7.
QPen ElementPen(int penStyle, double width, COLORREF colour);
// A pen drawing the runs (dash, space, dash, …; layer units) that are positive; solid when none
// is.
QPen DashRunPen(const QList<double> &runs, double width, COLORREF colour);
// Sets the pen unless the painter already has it, so a run of like elements sets it once.
void ApplyPen(QPainter *painter, const QPen &pen);
// True when the box (any corner order) meets the clip rectangle; a zero clip meets all.
bool BoxMeetsClip(const ZQRECT &box, const ZQRECT &clip);

} // namespace ZqPaint

// A cross mark on a point: an upright cross of arms size (layer units) in c1, framed by a
// square of half that size in c2; nothing for no point.
void DrawCross(QPainter *painter, const CZqPoint &pt, COLORREF c1, COLORREF c2, double size);
// The same mark on every point, drawn as two batches (arms, then frames), so that a curve of
// many vertices is marked in two painter calls.
void DrawCrosses(QPainter *painter, const QList<CZqPoint> &points, COLORREF c1, COLORREF c2, double size);
