// The geometry and colour of an art-pen stroke: the 23 styles' seven half-widths and caps, the
// two outlines at the division nodes, the caps, and the lighter or darker fill of the region
// beneath. Preview, stroke and tests share these functions.
#pragma once

#include "kernel/CZqCurve.h"
#include "kernel/CZqPoint.h"
#include "kernel/FillColorRegion.h"

#include <QColor>
#include <QList>

#include <array>
#include <optional>

namespace ArtPenStroke {

constexpr int kStyleCount = 23;
constexpr int kNodeCount = 7;

// The half-widths at the seven nodes for a style (0 to 22; others take style 0's).
std::array<double, kNodeCount> Profile(int style);
bool HasPointedEnds(int style);

struct Outlines
{
    QList<CZqPoint> left;
    QList<CZqPoint> right;
};

// At each node the two points at its half-width along its normal (slope), sorted into the
// outline left and right of the segment that reaches the node (the first segment for node 0).
Outlines BuildOutlines(const QList<CZqPoint> &nodes, const QList<double> &normalSlopes,
                       const std::array<double, kNodeCount> &halfWidths);
// The cap from the left outline's end point to the right outline's at the start (atStart) or
// the end, through a tip 5 units beyond the middle for pointed styles; none where the two end
// points lie within 1.0 of each other.
std::optional<CZqCurve> Cap(const Outlines &outlines, bool atStart, bool pointed);

// A colour channel scaled by p percent, clamped to 0..255.
int ScaleChannel(int channel, int percent);
// A pixel lightened (p > 0) or darkened (p < 0) by p percent of the way to white or black.
QRgb AdjustLightness(QRgb pixel, int percent);
// The region's fill recoloured by p: a colour fill's channels scaled, a picture fill's pixels
// adjusted (written back as PNG); other kinds unchanged.
void RecolourRegion(FillColorRegion &region, int percent);

} // namespace ArtPenStroke
