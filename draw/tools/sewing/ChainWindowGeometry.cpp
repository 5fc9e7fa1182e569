/*
 * Computes the window's six construction points and nine handles, then turns the points into
 * two-point curves. ChainWindowAt places the points, ChainWindowAnchorNear picks a handle from
 * them, and ChainWindowCurves needs the same a and b that the window was placed with.
 */
#include "ChainWindowGeometry.h"

#include "SewingGeometry.h"

#include "CZqToolObject.h"

namespace {

CZqCurve Segment(const CZqPoint &from, const CZqPoint &to)
{
    return WorkCurveThrough({from, to});
}

} // namespace

ChainWindow ChainWindowAt(const CZqPoint &p, int anchor, double a, double b)
{
    // K0 from the anchor point, by handle: the column and row of the handle in halves.
    const int column = anchor % 3, row = anchor / 3;
    ChainWindow w;
    CZqPoint *k = w.k;
    // Handle 5 has column 2 and row 1, so K0 lies at p - (a, b / 2) and the middle of K1-K5 lands
    // on p.
    k[0] = Shifted(p, -a * column / 2.0, -b * row / 2.0);
    k[1] = Shifted(k[0], a, 0.0);
    k[4] = Shifted(k[0], 0.0, b);
    k[5] = Shifted(k[0], a, b);
    if (b > a / 2.0) {
        k[2] = Shifted(k[0], a / 2.0, a / 2.0);
        k[3] = Shifted(k[0], a / 2.0, b - a / 2.0);
    } else {
        // The ends lie at 45 degrees from the corners: a = 10 and b = 4 put K2 at (2, 2) and K3 at
        // (8, 2) from K0.
        k[2] = Shifted(k[0], b / 2.0, b / 2.0);
        k[3] = Shifted(k[0], a - b / 2.0, b / 2.0);
    }
    const CZqPoint handles[9] = {
        k[0], MidPoint(k[0], k[1]), k[1], MidPoint(k[0], k[4]), MidPoint(k[2], k[3]), MidPoint(k[1], k[5]),
        k[4], MidPoint(k[4], k[5]), k[5]};
    for (int i = 0; i < 9; ++i)
        w.handles[i] = handles[i];
    return w;
}

int ChainWindowAnchorNear(const ChainWindow &window, const CZqPoint &p, double radius, int current)
{
    int anchor = current;
    for (int i = 0; i < 9; ++i) {
        if (CZqToolObject::PointDistance(p, window.handles[i]) <= radius)
            anchor = i;
    }
    return anchor;
}

QList<CZqCurve> ChainWindowCurves(const ChainWindow &window, double a, double b, bool outline, bool cutLines)
{
    const CZqPoint *k = window.k;
    QList<CZqCurve> curves;
    if (outline)
        curves << Segment(k[0], k[1]) << Segment(k[0], k[4]) << Segment(k[1], k[5]) << Segment(k[4], k[5]);
    if (cutLines) {
        curves << Segment(k[0], k[2]);
        // This must split the sizes as ChainWindowAt does, or the corners would be joined to the
        // wrong ends of the centre line.
        if (a / 2.0 >= b)
            curves << Segment(k[2], k[4]) << Segment(k[1], k[3]);
        else
            curves << Segment(k[2], k[1]) << Segment(k[4], k[3]);
        curves << Segment(k[2], k[3]) << Segment(k[3], k[5]);
    }
    return curves;
}
