// The point chain the piece writer writes for a curve: its vertices for a polyline, samples of
// its cubic form for a smooth curve.
#pragma once

#include "CZqPoint.h"

#include <QList>

class CZqCurve;

// Appends the chain to out: the points of a two-point or style-1 curve (and of one below two
// points) as they are; for a smooth curve, per cubic segment its start, every whole parameter
// step where the direction has turned by more than tol degrees since the last point, and its
// end (a segment longer than 1,000,000 gives none). Returns 1.
int FlattenCurve(const CZqCurve *curve, QList<CZqPoint> &out, double tol);
