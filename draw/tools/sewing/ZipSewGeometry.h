// The seam walk's geometry: chains of edge curves walked from one end, the walked length at
// the marker, the moving edge's point at a length, the turn that lays one edge along the
// other, and the marker's steps along the fixed chain. Pure functions of curves and points.
#pragma once

#include "kernel/CZqCurve.h"
#include "kernel/CZqPoint.h"
#include "kernel/ZqRecords.h"

#include <QList>

// One curve of a walked edge: its reference, its length when picked, and 1 when the walk runs
// from its first point (0: from its last).
struct StruZipChainEntry
{
    QOELEMENTINFO ref;
    double length = 0.0;
    int dir = 1;
};

// A point on an edge with the two points that give the edge's tangent there (before and after
// it along the curve) and the walking direction of its curve; cleared, all are no point, 0.
struct StruSeamPoint
{
    CZqPoint pt;
    CZqPoint pt1;
    CZqPoint pt2;
    int dir = 0;
    // The point and both tangent points exist and lie short of 1e20.
    bool IsComplete() const;
};

namespace ZipSewGeometry {

CZqPoint WalkStart(const CZqCurve &curve, int dir);
CZqPoint WalkEnd(const CZqCurve &curve, int dir);
// The sum of the lengths of the chain's first i entries.
double ChainLengthBefore(const QList<StruZipChainEntry> &chain, int i);
// The walked length at the marker on the chain's curve that entry describes, given the length
// of the entries before it; position receives the marker's place measured from the curve's
// first point. 1e20 (position untouched) when the marker does not lie on the curve.
double TrackLength(const CZqCurve &curve, const StruZipChainEntry &entry, double before,
                   const CZqPoint &marker, double *position);
// The index of the first entry whose running length reaches length, position its place in
// that entry; -1 when the chain ends first.
int MovingEntryAt(const QList<StruZipChainEntry> &chain, double length, double *position);
// The point at position along the curve in its walking direction (from the last point for 0).
CZqPoint PointAtChainPosition(const CZqCurve &curve, double length, double position, int dir);
// The point with its tangent points (GetOnCurPtVector) and the direction.
StruSeamPoint SeamPointAt(const CZqCurve &curve, const CZqPoint &pt, int dir);
// Degrees that turn a line of slope k2 parallel to one of slope k1.
double PlacementAngle(double k1, double k2);
// The placement angle, with 180 added where the moving tangent (turned by the angle) would run
// against the fixed one while both edges walk alike, or with it while they walk opposite.
double AlignTangent(double angle, const StruSeamPoint &fixed, const StruSeamPoint &moving);
// Moves the marker by d along the fixed chain (curves by chain index, null where gone),
// crossing into the next or the previous entry and stopping at the chain's ends; segment
// follows. 0 (nothing changed) when segment is no index of the chain or its curve is gone.
int MoveMarker(const QList<StruZipChainEntry> &chain, const QList<const CZqCurve *> &curves, int &segment,
               CZqPoint &marker, double d);
// The bracket keys' step length one notch down (0.05 stays) and up (1.0 stays).
double StepDown(double step);
double StepUp(double step);

} // namespace ZipSewGeometry
