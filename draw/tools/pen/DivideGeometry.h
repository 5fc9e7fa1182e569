// The dividing construction's pick and division: which curve of the drawing carries both
// points, and the points and bridge arcs of a division along it.
#pragma once

#include "ConstructGeometry.h"

#include "kernel/CZqPoint.h"
#include "kernel/ZqRecords.h"

#include <QList>

class CZqLayer;

namespace DivideGeometry {

struct DividePick
{
    // The element carrying both points; id -1 when none.
    QOELEMENTINFO ref = QOELEMENTINFO();
    // Its point nearest the mouse.
    CZqPoint hit;
};
// The elements within tolerance of a and of m; of those near both, the candidate'th nearest m
// (the index taken modulo their count). One element near m alone is the pick too (the third
// click then tells it is no curve).
DividePick PickDivided(CZqLayer &layer, const CZqPoint &a, const CZqPoint &m, double tolerance,
                       int candidate);

// The division of the curve into parts between its points nearest a and m.
QList<CZqPoint> CurveDividers(const CZqCurve &curve, int parts, const CZqPoint &a, const CZqPoint &m);
// The bridge arcs between neighbouring dividers, heightShare of each chord high; a chord of no
// length gets none.
QList<ConstructGeometry::BridgeArc> DividerBridges(const QList<CZqPoint> &dividers, double heightShare);

} // namespace DivideGeometry
