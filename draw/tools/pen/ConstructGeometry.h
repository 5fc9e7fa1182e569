// The geometry of the free pen's two-point constructions: pure functions that the preview, the
// third click and the tests share. Points are layer units; angles are degrees in the kernel's
// sense (+x turning towards +y); a side is the sign of the kernel's isLeft.
#pragma once

#include "kernel/CZqArcCircle.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqPoint.h"

#include <QList>
#include <QString>

#include <optional>

namespace ConstructGeometry {

// The direction of a->b in degrees, -180 to 180 (the kernel's GetAngle, negated below +x).
double SegmentAngle(const CZqPoint &a, const CZqPoint &b);
// SegmentAngle(a1, b1) - SegmentAngle(a2, b2), plus 360 when negative.
double AngleBetween(const CZqPoint &a1, const CZqPoint &b1, const CZqPoint &a2, const CZqPoint &b2);
// A typed number completed to six decimals.
QString PadAngleText(const QString &text);
// The distance of two points in x and y.
double PlaneDistance(const CZqPoint &a, const CZqPoint &b);
// -1, 0 or 1: the side of p of the line a->b (the kernel's isLeft).
int SideOf(const CZqPoint &p, const CZqPoint &a, const CZqPoint &b);
// A straight two-point curve (kind 2).
CZqCurve Segment(const CZqPoint &a, const CZqPoint &b);

// An arc about a centre and its second radius end: the construction adds the arc and the lines
// centre-start and centre-otherEnd.
struct ArcConstruction
{
    CZqCurve arc{2, 0, 1.0, 0};
    CZqPoint otherEnd;
};
// Centre c, start s (the radius), mouse m. A typed angle (not 0) sweeps from s by the angle
// reduced by whole turns, towards the mouse's side; none with the mouse on the line c-s or an
// angle of whole turns. Without one the arc runs from s towards the mouse's direction, or, with
// shift, from the mouse's direction to s.
std::optional<ArcConstruction> BuildArc(const CZqPoint &c, const CZqPoint &s, const CZqPoint &m, double angle,
                                        bool shift);
// The diameter circle about c through s, or of the radius when that is above 0, as a closed
// curve marked as a circle with its centre.
CZqCurve DiameterCircle(const CZqPoint &c, const CZqPoint &s, double radius);

// The double compass: sides a-x and x-b with |a-x| = r1, |x-b| = r2, x on the mouse's side;
// both radii 0 give a-m and m-b. Without a triangle the message of the lengths.
struct CompassSides
{
    bool built = false;
    CZqCurve first{2, 0, 1.0, 0};
    CZqCurve second{2, 0, 1.0, 0};
    QString mismatch;
};
CompassSides BuildCompass(const CZqPoint &a, const CZqPoint &b, const CZqPoint &m, double r1, double r2);

// The perpendicular on a-b at its midpoint (at b with footAtB) towards the mouse's side, of the
// length when above 0, else as long as the mouse is from the line a-b.
CZqCurve BuildPerpendicular(const CZqPoint &a, const CZqPoint &b, const CZqPoint &m, double length,
                            bool footAtB);

// Whether a count and a typed angle give the angle division rays at all: a count of 1 or more,
// or a count of 0 and an angle above 0 after whole half turns.
bool AngleDivisionAddsRays(int parts, double angle);
// The rays from a that divide the angle from a->b to a->m into parts + 1 equal parts
// (parts >= 1), or the one ray at the typed angle from a->b (parts 0, angle above 0 after whole
// half turns). Length above 0, else |a-m|. Their directions in degrees, in adding order.
QList<double> AngleRayDirections(const CZqPoint &a, const CZqPoint &b, const CZqPoint &m, int parts,
                                 double angle);
// The signed angle in degrees between two neighbouring rays of that division (0 for parts below 1).
double AngleDivisionStep(const CZqPoint &a, const CZqPoint &b, const CZqPoint &m, int parts);
// The ray's end at that direction and length from a.
CZqPoint RayEnd(const CZqPoint &a, double direction, double length);

// A straight division of a-m into count half parts (count even): the three-point bridge curves
// through each part's bulge point, offset by half a half part plus extra.
QList<CZqCurve> StraightBridges(const CZqPoint &a, const CZqPoint &m, int count, double extra);
// The centre of the arc between two dividing points of a bridge whose height is heightShare of
// the chord; none for a chord of no length.
struct BridgeArc
{
    CZqPoint centre;
    CZqPoint start;
    CZqPoint end;
};
std::optional<BridgeArc> CurveBridge(const CZqPoint &from, const CZqPoint &to, double heightShare);
// The minor kernel arc of a bridge, from its start to its end.
CZqArcCircle MakeBridgeArc(const BridgeArc &bridge);

} // namespace ConstructGeometry
