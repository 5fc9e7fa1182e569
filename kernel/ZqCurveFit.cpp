/*
 * Fits a curve's length, inserts a vertex, finds crossings with a circle and thins the polyline,
 * working directly on the vertex list in x and y. What changes vertices calls MarkChanged
 * afterwards, and a call that returns 0 has left the vertices as they were. Stretching moves one
 * end vertex, while cutting rebuilds the list up to the cut.
 */
#include "ZqCurveFit.h"

#include "ZqCurveGeometry.h"

#include <cmath>

namespace {

constexpr double kSame = 1e-9;

double SegmentLength(const CZqPoint &a, const CZqPoint &b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The index of the vertex that, with the end vertex, gives the end's direction: the nearest
// one that does not coincide with the end; -1 when every vertex does.
int DirectionVertex(const ZqList<CZqPoint> &pts, int endIndex, int step)
{
    for (int i = endIndex + step; i >= 0 && i < pts.GetSize(); i += step)
        if (SegmentLength(pts[i], pts[endIndex]) > kSame)
            return i;
    return -1;
}

} // namespace

// Moves the end vertex along the line from its nearest distinct vertex. A positive length is the
// total wanted and overrides d; otherwise the end moves by d, inward when negative. With perimeter
// 10 and length 12, grow is 2, and a last span of 4 gives a scale of 1.5.
int CZqCurve::StrecthCurve(double d, int end, double length)
{
    CZqCurve &curve = *this;
    ZqList<CZqPoint> &pts = curve.m_ptArray;
    const int n = pts.GetSize();
    if (n < 2)
        return 0;
    const int endIndex = end ? n - 1 : 0;
    const int other = DirectionVertex(pts, endIndex, end ? -1 : 1);
    if (other < 0)
        return 0;
    const double perimeter = GetCurveLength(&curve);
    const double grow = length > 0.0 ? length - perimeter : d;
    CZqPoint &tip = pts[endIndex];
    const CZqPoint &from = pts[other];
    const double span = SegmentLength(from, tip);
    // Shrinking the span to nothing or past its other vertex would lose or reverse the end's
    // direction. The negated test refuses NaN as well.
    if (!(span + grow > kSame))
        return 0;
    const double scale = (span + grow) / span;
    tip.x = from.x + (tip.x - from.x) * scale;
    tip.y = from.y + (tip.y - from.y) * scale;
    curve.MarkChanged();
    return 1;
}

int CZqCurve::CutCurve(double d, int end, double length)
{
    CZqCurve &curve = *this;
    ZqList<CZqPoint> &pts = curve.m_ptArray;
    const int n = pts.GetSize();
    if (n < 2)
        return 0;
    const double perimeter = GetCurveLength(&curve);
    const double keep = length > 0.0 ? length : perimeter - d;
    // Something must remain and something must go, so d 0 is refused too.
    if (!(keep > kSame) || !(keep < perimeter))
        return 0;
    // GetCurvePartPoint measures from the first vertex, so to shorten the start the curve is
    // reversed, cut at its tail and turned back below.
    if (!end)
        CurvePtSwap(&curve);
    PT_ON_CURVE_INFO at;
    const CZqPoint cut = GetCurvePartPoint(&curve, keep, at);
    // When rounding carries the length past the last segment, seg comes back as n - 1; the clamp
    // keeps seg + 1 a valid vertex.
    const int seg = std::max(0, std::min(at.seg, n - 2));
    ZqList<CZqPoint> kept;
    for (int i = 0; i <= seg; ++i)
        kept.append(pts[i]);
    CZqPoint last = pts[seg + 1];
    last.SetXYZ(cut.x, cut.y, 0.0);
    kept.append(last);
    pts = kept;
    if (!end)
        CurvePtSwap(&curve);
    curve.MarkChanged();
    return 1;
}

int CZqCurve::AddPoint(const CZqPoint &pt, double tol)
{
    CZqCurve &curve = *this;
    ZqList<CZqPoint> &pts = curve.m_ptArray;
    const int n = pts.GetSize();
    if (pt.IsInfPt() || n == 0)
        return 0;
    // A vertex within tol already serves, so this succeeds without a change.
    for (int i = 0; i < n; ++i)
        if (SegmentLength(pts[i], pt) <= tol)
            return 1;
    int best = -1;
    double bestDistance = tol;
    CZqPoint foot;
    for (int i = 0; i + 1 < n; ++i) {
        const CZqPoint &a = pts[i];
        const CZqPoint &b = pts[i + 1];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double squared = dx * dx + dy * dy;
        if (squared <= kSame)
            continue;
        const double t = ((pt.x - a.x) * dx + (pt.y - a.y) * dy) / squared;
        // Beyond either end the nearest point is a vertex, and the loop above has found those out
        // of reach.
        if (t <= 0.0 || t >= 1.0)
            continue;
        const double fx = a.x + t * dx, fy = a.y + t * dy;
        const double distance = std::hypot(pt.x - fx, pt.y - fy);
        if (distance <= bestDistance) {
            bestDistance = distance;
            best = i;
            foot.SetXYZ(fx, fy, 0.0);
        }
    }
    if (best < 0)
        return 0;
    pts.InsertAt(best + 1, foot);
    curve.MarkChanged();
    return 1;
}

// Solves for the parameter t at which each segment is r from the centre, so the points come in
// order along the curve. For (0,0) to (10,0), centre (5,0) and r 3, disc is 3600 and t is 0.2 and
// 0.8, giving x 2 and 8.
int CZqCurve::GetPtsPt2Cur(double r, const CZqPoint &centre, QList<CZqPoint> &result) const
{
    const CZqCurve &curve = *this;
    const ZqList<CZqPoint> &pts = curve.m_ptArray;
    result.clear();
    const int n = pts.GetSize();
    if (!(r > 0.0) || centre.IsInfPt())
        return 0;
    const auto add = [&result](double x, double y) {
        // A crossing on a shared vertex turns up in both segments; comparing with the last point
        // added keeps one.
        if (!result.isEmpty() && std::hypot(result.last().x - x, result.last().y - y) <= 1e-7)
            return;
        result.append(CZqPoint(x, y, 0.0));
    };
    for (int i = 0; i + 1 < n; ++i) {
        const CZqPoint &a = pts[i];
        const CZqPoint &b = pts[i + 1];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double qa = dx * dx + dy * dy;
        if (qa <= kSame)
            continue;
        const double fx = a.x - centre.x, fy = a.y - centre.y;
        const double qb = 2.0 * (fx * dx + fy * dy);
        const double qc = fx * fx + fy * fy - r * r;
        const double disc = qb * qb - 4.0 * qa * qc;
        if (disc < 0.0)
            continue;
        const double root = std::sqrt(disc);
        double ts[2] = {(-qb - root) / (2.0 * qa), (-qb + root) / (2.0 * qa)};
        // A zero root means the circle just touches the line, where both parameters are equal.
        for (int k = 0; k < (root > 0.0 ? 2 : 1); ++k) {
            if (ts[k] >= -1e-12 && ts[k] <= 1.0 + 1e-12)
                add(a.x + ts[k] * dx, a.y + ts[k] * dy);
        }
    }
    return static_cast<int>(result.size());
}

int RemoveMorePoints(CZqCurve &curve, double minGap)
{
    ZqList<CZqPoint> &pts = curve.m_ptArray;
    const int n = pts.GetSize();
    if (n < 3)
        return 0;
    ZqList<CZqPoint> kept;
    kept.append(pts[0]);
    // Distances run from the last kept vertex: for x 0, 1, 2, 3 and minGap 2, vertex 1 goes, 2
    // stays, and 3 stays as the end.
    for (int i = 1; i + 1 < n; ++i)
        if (SegmentLength(kept[kept.GetSize() - 1], pts[i]) >= minGap)
            kept.append(pts[i]);
    kept.append(pts[n - 1]);
    const int removed = n - kept.GetSize();
    if (removed) {
        pts = kept;
        curve.MarkChanged();
    }
    return removed;
}
