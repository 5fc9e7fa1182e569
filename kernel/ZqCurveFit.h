// Length fitting, point insertion, circle crossings and thinning on a curve's vertex
// polyline, for the pen tools. End 1 is the last point, 0 the first; lengths are layer units.
#pragma once

#include "CZqCurve.h"

#include <QList>

// Moves that end outwards along its segment by d; with length > 0 the perimeter becomes
// length (within 0.01) whatever d says. 1 when the curve changed; 0 for a curve of fewer than
// two points or of no length.
int StrecthCurve(CZqCurve &curve, double d, int end, double length);
// Cuts d off at that end; with length > 0 the perimeter becomes length. 1 when the curve
// changed; 0 when nothing or all of it would go.
int CutCurve(CZqCurve &curve, double d, int end, double length);
// Inserts pt as a vertex where it lies on the polyline within tol (nothing when it is a vertex
// already); 1 on the curve, 0 off it.
int AddPoint(CZqCurve &curve, const CZqPoint &pt, double tol);
// The points of the polyline at distance r from centre, in order along the curve (a point on
// a vertex counts once); their count.
int GetPtsPt2Cur(const CZqCurve &curve, double r, const CZqPoint &centre, QList<CZqPoint> &result);
// Thins the curve: both ends stay, and each vertex between them stays when it lies at least
// minGap from the last vertex kept. Returns how many went.
int RemoveMorePoints(CZqCurve &curve, double minGap);
