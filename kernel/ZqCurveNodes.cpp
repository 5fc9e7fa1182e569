// Node editing of a curve's vertices: delete, drag one, drag a group, insert along segments.
#include "CZqCurve.h"
#include "ZqConstants.h"
#include "ZqPointGeometry.h"

#include <cmath>
#include <vector>

namespace {

// The index of the vertex nearest p within tol, or -1.
int NearestNode(const ZqList<CZqPoint> &points, const CZqPoint &p, double tol)
{
    // Written as a negated comparison so that a NaN tolerance is refused along with a negative
    // one.
    if (p.IsInfPt() || !(tol >= 0.0))
        return -1;
    int best = -1;
    double bestDistance = tol;
    for (int i = 0; i < points.GetSize(); ++i) {
        const double d = GetDistanceP2P(points.at(i), p);
        // The limit is inclusive, and on a tie the later index wins: where a closed outline
        // repeats its first point at the end, the last vertex is found.
        if (d <= bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace

int CZqCurve::DeletePoint(const CZqPoint &p, double tol)
{
    if (m_ptArray.GetSize() <= 2)
        return 0;
    const int node = NearestNode(m_ptArray, p, tol);
    if (node < 0)
        return 0;
    m_ptArray.removeAt(node);
    MarkChanged();
    return 1;
}

int CZqCurve::MouseDrag(const CZqPoint &p, double tol)
{
    // The search uses p, the very point the vertex then moves to, so one call shifts a vertex by
    // at most tol. Only x and y change.
    const int node = NearestNode(m_ptArray, p, tol);
    if (node < 0)
        return -1;
    m_ptArray[node].x = p.x;
    m_ptArray[node].y = p.y;
    MarkChanged();
    return node;
}

int CZqCurve::MouseGroupMod(const CZqPoint &p, const CZqPoint &press)
{
    if (p.IsInfPt() || press.IsInfPt())
        return 0;
    // The vertices are copied once per press point, and again if their count changes. Every later
    // move is computed from that copy, so repeated calls with one press do not add up their
    // offsets.
    if (m_groupBase.GetSize() != m_ptArray.GetSize() || m_groupPress.IsInfPt() || m_groupPress.x != press.x ||
        m_groupPress.y != press.y) {
        m_groupBase = m_ptArray;
        m_groupPress = press;
    }
    const int n = m_groupBase.GetSize();
    const int grabbed = NearestNode(m_groupBase, press, ZqConst::kNoPoint);
    if (n < 3 || grabbed <= 0 || grabbed >= n - 1)
        return 0;
    std::vector<double> station(n, 0.0);
    for (int i = 1; i < n; ++i)
        station[i] = station[i - 1] + GetDistanceP2P(m_groupBase.at(i - 1), m_groupBase.at(i));
    const double atGrab = station[grabbed], total = station[n - 1];
    const double dx = p.x - press.x, dy = p.y - press.y;
    // Both ends stay put and the shift fades along the length towards them. With stations 0, 5,
    // 10, 30 and the grab at 10, a drag of dx 8 moves the vertex at 5 by 4 and the grabbed one by
    // 8.
    for (int i = 1; i < n - 1; ++i) {
        double share = 1.0;
        if (i < grabbed)
            share = atGrab > ZqConst::kZero ? station[i] / atGrab : 0.0;
        else if (i > grabbed)
            share = total - atGrab > ZqConst::kZero ? (total - station[i]) / (total - atGrab) : 0.0;
        m_ptArray[i].x = m_groupBase.at(i).x + dx * share;
        m_ptArray[i].y = m_groupBase.at(i).y + dy * share;
    }
    MarkChanged();
    return 1;
}

int CZqCurve::LineInsertPt(double spacing)
{
    if (!(spacing > 0.0) || !std::isfinite(spacing) || m_ptArray.GetSize() < 2)
        return 0;
    ZqList<CZqPoint> result;
    int inserted = 0;
    for (int i = 0; i + 1 < m_ptArray.GetSize(); ++i) {
        const CZqPoint &a = m_ptArray.at(i), &b = m_ptArray.at(i + 1);
        result.append(a);
        const double length = GetDistanceP2P(a, b);
        // The small deduction keeps a point off the segment's end: length 10 at spacing 5 gives 2
        // steps and one point, at 5. Spacing 4 gives 3 steps, with points at 4 and 8. A zero
        // length gives no steps, so the division by length below is not reached.
        const int steps = static_cast<int>(std::ceil(length / spacing - 1e-9));
        for (int k = 1; k < steps; ++k) {
            const double t = k * spacing / length;
            CZqPoint between = a;
            between.x = a.x + (b.x - a.x) * t;
            between.y = a.y + (b.y - a.y) * t;
            between.z = a.z + (b.z - a.z) * t;
            result.append(between);
            ++inserted;
        }
    }
    result.append(m_ptArray.last());
    if (inserted == 0)
        return 0;
    m_ptArray = result;
    MarkChanged();
    return inserted;
}
