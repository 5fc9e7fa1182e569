// The geometry of breaking curves: a curve cut at its crossings with a reference curve, and a
// curve split at a point on it. Free functions that the break tool, the cut open tool, the
// corner dart and the tests share.
#pragma once

#include "kernel/CZqCurve.h"
#include "kernel/ZqRecords.h"

#include <QList>

// A curve cut at crossings: the pieces before the last cut, in order from the first point, and
// the points the curve keeps after it.
struct CrossingBreak
{
    QList<ZqList<CZqPoint>> pieces;
    ZqList<CZqPoint> rest;
    // The curve keeps rest (false: it stays whole).
    bool cut = false;
};

// The cut of a curve's points at crossings ordered along it, each after the vertex of its seg.
// A straight line (two points) makes no piece shorter than 3.0 at its first point nor than 1.0
// between crossings, and a last crossing within 3.0 of its last point is not cut. A longer
// curve puts every vertex between two cuts into the piece between them.
CrossingBreak BreakAtCrossings(const ZqList<CZqPoint> &points, const QList<PT_ON_CURVE_INFO> &crossings);

// Splits curve at p, on it within 3.0: returns the part before p (attributes of curve; a
// straight line's part green 0x00FF00 with measurement and modification states cleared) and
// leaves the part after p in curve. A part's vertex within 8.0 of p gives way to p. Off the
// curve: the returned copy has no points and curve stays.
CZqCurve SplitCurveAtPoint(const CZqPoint &p, CZqCurve &curve);

// The cut open's side test: p lies on the moving side of the cut line (with the drag start)
// when the segment from p to start crosses it nowhere but at p itself (within 1.0): a point on
// the cut line counts with the moving side.
bool IsOnMovingSide(const CZqPoint &p, const CZqPoint &start, const CZqCurve &cutLine);
// How many of the points lie on the far side.
int FarSideCount(const ZqList<CZqPoint> &points, const CZqPoint &start, const CZqCurve &cutLine);
