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

// Two colours closer than this (weighted by how bright each channel looks, 0-255) cannot be
// told apart on screen or paper.
inline constexpr double kMinColourDistance = 64.0;
// How far apart two colours look: the distance of their channels, each weighted by the share it
// has in brightness (0 the same colour, 255 black against white).
double ColourDistance(COLORREF a, COLORREF b);
// The colour an element of the given colour is drawn in on the given background: its own, or,
// where the two cannot be told apart, white on a dark background and black on a light one. The
// element keeps its stored colour; only the drawing changes.
COLORREF VisibleColour(COLORREF colour, COLORREF background);
// The background a painter draws on: its background colour, which every canvas, preview and
// export sets to its own (white, paper, where nobody set it).
COLORREF PainterBackground(const QPainter *painter);
// VisibleColour against the painter's background.
QColor VisibleColour(const QPainter *painter, COLORREF colour);
QColor VisibleColour(const QPainter *painter, const QColor &colour);
// The pen with its colour made visible against the painter's background.
QPen VisiblePen(const QPainter *painter, QPen pen);
// A cosmetic pen of width device pixels (at least one).
QPen CosmeticPen(const QColor &c, double width, Qt::PenStyle style);
// The pen of an element: kernel style 0-4 (solid, dash, dot, dash-dot, dash-dot-dot) or 7.
QPen ElementPen(int penStyle, double width, COLORREF colour);
// A pen drawing the runs (dash, space, dash, …; layer units) that are positive; solid when none
// is.
QPen DashRunPen(const QList<double> &runs, double width, COLORREF colour);
// Sets the pen, its colour made visible against the painter's background, unless the painter
// already has it, so a run of like elements sets it once.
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
