/*
 * Shapes an art-pen stroke and recolours the fill under it. A style selects seven half-widths,
 * BuildOutlines sets them off on both sides of the nodes, and Cap closes an open end of the two
 * outlines. The outlines run in node order and stay paired by index, which Cap relies on. The
 * colour functions work apart from the geometry.
 */
#include "ArtPenStroke.h"

#include "CZqToolObject.h"

#include "draw/imaging/EffectDialogFrame.h"
#include "kernel/ZqPointGeometry.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace ArtPenStroke {

namespace {

constexpr double kTip = 5.0;
constexpr double kSameEnd = 1.0;

using Widths = std::array<double, kNodeCount>;

// One half-width for each node from start to end. A 0 brings both outlines together at that node,
// so profile C closes at both ends and B pinches in the middle.
const Widths kProfiles[] = {
    {15, 15, 15, 15, 10, 5, 0},   // A
    {15, 10, 5, 0, 5, 10, 15},    // B
    {0, 5, 10, 15, 10, 5, 0},     // C
    {15, 15, 15, 15, 15, 15, 15}, // D
    {0, 10, 5, 0, 5, 10, 0},      // E
    {10, 10, 10, 5, 5, 5, 0},     // F
    {10, 5, 5, 0, 5, 5, 10},      // G
    {0, 5, 5, 10, 5, 5, 0},       // H
};
// The profile of each style, 0 to 22.
constexpr int kStyleProfile[kStyleCount] = {0, 1, 1, 2, 0, 3, 3, 4, 5, 6, 6, 7,
                                            5, 0, 1, 1, 2, 0, 0, 1, 1, 2, 0};
constexpr int kPointedStyles[] = {0, 1, 5, 8, 9, 13, 14, 18, 19};

CZqPoint Mid(const CZqPoint &a, const CZqPoint &b)
{
    return CZqPoint((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, 0.0);
}

} // namespace

Widths Profile(int style)
{
    // Style 3 maps to profile 2, the row marked C. An index outside the table is replaced before
    // the lookup, so it cannot read past the array.
    return kProfiles[kStyleProfile[style >= 0 && style < kStyleCount ? style : 0]];
}

bool HasPointedEnds(int style)
{
    // A style outside the range is not found and counts as not pointed.
    return std::find(std::begin(kPointedStyles), std::end(kPointedStyles), style) != std::end(kPointedStyles);
}

Outlines BuildOutlines(const QList<CZqPoint> &nodes, const QList<double> &normalSlopes,
                       const Widths &halfWidths)
{
    Outlines outlines;
    // A wrong number of nodes or slopes leaves both outlines empty, and Cap then returns nothing.
    if (nodes.size() != kNodeCount || normalSlopes.size() != kNodeCount)
        return outlines;
    const auto sort = [&outlines](const CZqPoint &from, const CZqPoint &to, const CZqPoint &a,
                                  const CZqPoint &b) {
        // The two points come without regard to the stroke's direction, so each pair is sorted by
        // side; otherwise an outline could jump across the stroke between nodes. At half-width 0
        // the points coincide and the choice does not matter.
        const bool aLeft = isLeft(from, to, a) > 0;
        outlines.left.append(aLeft ? a : b);
        outlines.right.append(aLeft ? b : a);
    };
    for (int i = 0; i < kNodeCount; ++i) {
        CZqPoint first, second;
        CZqToolObject::GetPointsOnSlope(halfWidths[size_t(i)], normalSlopes[i], nodes[i], first, second);
        // Node 0 has no segment before it and borrows the one to node 1; node 3 uses the segment
        // from 2 to 3.
        const int from = i == 0 ? 0 : i - 1;
        sort(nodes[from], nodes[from + 1], first, second);
    }
    return outlines;
}

std::optional<CZqCurve> Cap(const Outlines &outlines, bool atStart, bool pointed)
{
    if (outlines.left.size() < 2 || outlines.right.size() < 2)
        return std::nullopt;
    const int last = int(outlines.left.size()) - 1;
    const CZqPoint left = atStart ? outlines.left.first() : outlines.left.last();
    const CZqPoint right = atStart ? outlines.right.first() : outlines.right.last();
    // An end of half-width 0 is already closed. Half-width 15 leaves the points 30 apart, so it
    // gets a cap.
    if (std::hypot(left.x - right.x, left.y - right.y) <= kSameEnd)
        return std::nullopt;
    CZqCurve cap(2, 0, 1, 0);
    cap.Add(left, 1);
    if (pointed) {
        // Behind the start against the outline's first direction, beyond the end along its last.
        const CZqPoint from = atStart ? outlines.left[1] : outlines.left[last - 1];
        // from lies inside the stroke and to at its end, so the difference points outwards at
        // either end. With from (20, 15), to (0, 15) and the middle at (0, 0), the tip is (-5, 0).
        const CZqPoint to = atStart ? outlines.left[0] : outlines.left[last];
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        const CZqPoint middle = Mid(left, right);
        // Coinciding points give no direction; the cap is then a straight line from left to right.
        if (length > 0)
            cap.Add(CZqPoint(middle.x + (to.x - from.x) / length * kTip,
                             middle.y + (to.y - from.y) / length * kTip, 0.0),
                    1);
    }
    cap.Add(right, 1);
    return cap;
}

int ScaleChannel(int channel, int percent)
{
    // Multiplies before dividing to keep the integer precision: 150 percent of 200 is 300, clamped
    // to 255. Here 100 leaves the channel as it is.
    return std::clamp(percent * channel / 100, 0, 255);
}

QRgb AdjustLightness(QRgb pixel, int percent)
{
    // The percentage becomes a share of 255, and 0 changes nothing. At 50, a is 127 and channel
    // 200 rises by 55 * 127 / 255 = 27 to 227; at -50 it falls by 99 to 101. Alpha is kept.
    const int a = percent * 255 / 100;
    const auto adjust = [a](int c) {
        if (a > 0)
            c = c + (255 - c) * a / 255;
        else if (a < 0)
            c = c + c * a / 255;
        return std::clamp(c, 0, 255);
    };
    return qRgba(adjust(qRed(pixel)), adjust(qGreen(pixel)), adjust(qBlue(pixel)), qAlpha(pixel));
}

void RecolourRegion(FillColorRegion &region, int percent)
{
    if (region.fillKind == FillColorRegion::KindColour) {
        const COLORREF c = region.fillColor;
        // COLORREF holds red in the lowest byte, then green and blue; the top byte comes out as 0.
        region.fillColor = COLORREF(ScaleChannel(int(c & 0xFF), percent)) |
                           COLORREF(ScaleChannel(int((c >> 8) & 0xFF), percent)) << 8 |
                           COLORREF(ScaleChannel(int((c >> 16) & 0xFF), percent)) << 16;
    } else if (region.fillKind == FillColorRegion::KindTexture) {
        // setPixel takes a colour only in a direct-colour format; in an indexed picture the value
        // would be a palette index.
        QImage picture = QImage::fromData(region.picture).convertToFormat(QImage::Format_ARGB32);
        // Data that cannot be decoded leaves the region untouched, including what was rendered.
        if (picture.isNull())
            return;
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y)
                picture.setPixel(x, y, AdjustLightness(picture.pixel(x, y), percent));
        region.picture = EffectDialogFrame::PngBytes(picture);
    }
    region.rendered.Reset();
}

} // namespace ArtPenStroke
