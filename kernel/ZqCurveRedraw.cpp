/*
 * Works out how far a curve's drawing extends, for an edit and for its separate segments.
 * DrawnChangeBox compares the curve with an earlier state and returns a box covering the changed
 * stretch in both, or both curves whole when the change cannot be confined. The reach methods
 * split the margin into layer units and pixels, and AddSegmentLines applies the two parts
 * differently.
 */
#include "CZqCurve.h"

#include <QPen>

#include <algorithm>

namespace {

// Never a null box, so that unions keep a point of no reach.
QRectF PointBox(const CZqPoint &pt, double reach)
{
    reach = std::max(reach, 1e-9);
    return QRectF(pt.x - reach, pt.y - reach, 2 * reach, 2 * reach);
}

// The box of vertices first..last, each grown by reach, an end vertex by its mark too when the
// curve draws its end marks.
QRectF VerticesBox(const ZqList<CZqPoint> &points, int first, int last, double reach, bool endMarks)
{
    QRectF box;
    // Clamping the range lets callers pass first - 1 and last + 1 without checking for the ends.
    for (int i = std::max(first, 0); i <= std::min(last, points.GetSize() - 1); ++i) {
        const bool end = i == 0 || i == points.GetSize() - 1;
        box |= PointBox(points.at(i), reach + (end && endMarks ? points.at(i).drawSize : 0.0));
    }
    return box;
}

bool SameVertex(const CZqPoint &a, const CZqPoint &b, bool withLook)
{
    return a.x == b.x && a.y == b.y &&
           (!withLook || (a.drawType == b.drawType && a.color == b.color && a.drawSize == b.drawSize));
}

} // namespace

QRectF CZqCurve::DrawnChangeBox(const CZqCurve &before) const
{
    const QPen &pen = ResolvePen();
    // A cosmetic pen's width is in pixels, so it adds nothing to a box in layer units.
    const double reach = pen.isCosmetic() ? 0.0 : pen.widthF();
    const int n = m_ptArray.GetSize();
    const bool endMarks = m_nIsDrawStaEndpt != 0 || before.m_nIsDrawStaEndpt != 0;
    // Comparing vertex by vertex holds only if a moved vertex alters nothing beyond its
    // neighbouring segments. A smooth curve through three or more vertices can change shape
    // further away, and a dash pattern shifts along the rest of the line.
    const bool local = n >= 2 && n == before.GetPtSize() && m_nCurveStyle == before.m_nCurveStyle &&
                       m_nIsDrawStaEndpt == before.m_nIsDrawStaEndpt &&
                       !(m_nCurveStyle == StyleSmooth && n >= 3) && GetSelState() == 0 &&
                       before.GetSelState() == 0 && pen.style() == Qt::SolidLine &&
                       pen == before.ResolvePen();
    if (!local) {
        const QPen &earlier = before.ResolvePen();
        const double earlierReach = earlier.isCosmetic() ? 0.0 : earlier.widthF();
        return VerticesBox(m_ptArray, 0, n - 1, reach, endMarks) |
               VerticesBox(before.m_ptArray, 0, before.GetPtSize() - 1, earlierReach, endMarks);
    }
    // Only the outermost changed indices are kept: if vertices 2 and 5 of 10 differ, the boxes
    // span 1 to 6, unchanged ones between included.
    int first = -1, last = -1;
    for (int i = 0; i < n; ++i) {
        if (SameVertex(m_ptArray.at(i), before.m_ptArray.at(i), endMarks && (i == 0 || i == n - 1)))
            continue;
        if (first < 0)
            first = i;
        last = i;
    }
    if (first < 0)
        return QRectF();
    // A moved vertex moves the segments on both its sides.
    return VerticesBox(m_ptArray, first - 1, last + 1, reach, endMarks) |
           VerticesBox(before.m_ptArray, first - 1, last + 1, reach, endMarks);
}

ZqReach CZqCurve::LineReach() const
{
    const QPen &pen = ResolvePen();
    // A cosmetic width below 1 counts as one pixel, giving 0.5 + 1 = 1.5 pixels; a width of 3
    // gives 2.5.
    if (pen.isCosmetic())
        return {0.0, std::max(pen.widthF(), 1.0) / 2.0 + 1.0};
    return {pen.widthF() / 2.0, 1.5};
}

ZqReach CZqCurve::EndMarkReach(int vertex) const
{
    const int n = m_ptArray.GetSize();
    if (!m_nIsDrawStaEndpt || n == 0 || (vertex != 0 && vertex != n - 1))
        return {};
    // The mark's own cosmetic line of a pixel, and a pixel for the rounding.
    return {m_ptArray.at(vertex).drawSize, 2.0};
}

void CZqCurve::AddSegmentLines(ZqLineBoxes &lines) const
{
    const std::vector<QRectF> boxes = SegmentBoxes();
    const int last = int(boxes.size()) - 1;
    for (int k = 0; k <= last; ++k) {
        ZqReach reach = LineReach();
        // A curve of one segment passes both this test and the next, so it takes the larger of its
        // two end marks.
        if (k == 0)
            reach = ZqReach::Max(reach, EndMarkReach(0));
        if (k == last)
            reach = ZqReach::Max(reach, EndMarkReach(GetPtSize() - 1));
        lines.boxes.push_back(
            boxes[size_t(k)].adjusted(-reach.units, -reach.units, reach.units, reach.units));
        // Pixels have no fixed size in layer units, so they cannot widen the box itself; the
        // largest value is kept for all boxes in lines.
        lines.pixels = std::max(lines.pixels, reach.pixels);
    }
}
