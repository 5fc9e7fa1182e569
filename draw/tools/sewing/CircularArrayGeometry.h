// The copies of the circular array: curves turned about a centre in equal steps.
#pragma once

#include "kernel/CZqCurve.h"

#include <QList>

struct CircularArrayPlan
{
    // The step in degrees (|360 / count| when a count is given, else the typed angle).
    double angle = 0.0;
    // Positions round the circle, the sources' own included; copies are made for 1 … n − 1.
    int positions = 0;
};

// More positions than this build nothing: a tiny angle would make millions of copies.
constexpr int kCircularArrayMostPositions = 3600;

// A count other than 0 gives the step |360 / count| and count positions; a count of 0 takes
// the angle and 360 / angle positions (truncated). A non-finite angle or more positions than
// kCircularArrayMostPositions give no positions.
CircularArrayPlan PlanCircularArray(int count, double angle);
// For each position b = 1 … n − 1, a copy of every source turned by b steps about the centre.
QList<CZqCurve> CircularArrayCopies(const QList<CZqCurve> &sources, const CircularArrayPlan &plan,
                                    const CZqPoint &centre);
