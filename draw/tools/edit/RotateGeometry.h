// The geometry of turning elements: the sweep of a drag about a centre and a cut piece's
// stored angle after a turn. Free functions that the drag image, the commit and the tests share.
#pragma once

#include "kernel/CZqPoint.h"

// Degrees from the direction centre->from to the direction centre->to (the kernel turns +x
// towards +y); not brought into any range, so a sweep past the negative x axis may exceed 180.
double SweepDegrees(const CZqPoint &centre, const CZqPoint &from, const CZqPoint &to);

// A piece's angle after a turn: the sum, less 360 once when it exceeds 360 (360 itself and
// negative sums stay).
double TurnedPieceAngle(double angle, double turn);
