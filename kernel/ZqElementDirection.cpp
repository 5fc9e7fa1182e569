/*
 * Finds the outline segment nearest a point by projecting the point onto each one, and returns
 * that segment's angle.
 */
#include "ZqElementDirection.h"

#include "CZqBase.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

double GetTDirection(const CZqBase &element, const CZqPoint &pt)
{
    QPolygonF outline = element.GetOutline();
    if (element.IsClosedOutline() && outline.size() > 2)
        outline.append(outline.first());
    const QPointF p(pt.x, pt.y);
    double best = -1.0, direction = 0.0;
    for (int i = 1; i < outline.size(); ++i) {
        const QPointF a = outline[i - 1];
        const QPointF ab = outline[i] - a;
        const double lengthSquared = QPointF::dotProduct(ab, ab);
        // Repeated points have no direction and would divide by zero below.
        if (lengthSquared <= 0.0)
            continue;
        const double t = std::clamp(QPointF::dotProduct(p - a, ab) / lengthSquared, 0.0, 1.0);
        const QPointF d = p - (a + ab * t);
        const double distance = QPointF::dotProduct(d, d);
        // Squared distances suffice for comparing; on a tie, as at a shared corner, the earlier
        // segment wins.
        if (best < 0.0 || distance < best) {
            best = distance;
            direction = std::atan2(ab.y(), ab.x());
        }
    }
    return direction;
}
