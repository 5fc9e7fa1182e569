// The wave line: a zigzag beside a curve between two points picked on it, at the distance of a
// side point. Pure, so that the tool and the tests build the same line.
#pragma once

#include "kernel/CZqCurve.h"
#include "kernel/CZqPoint.h"

#include <QList>

struct WaveLine
{
    // Distance of the side point from the curve, the step count it gives and the division
    // spacing.
    double distance = 0.0;
    int count = 0;
    double spacing = 0.0;
    // The curve divided from start to end at that spacing.
    CZqCurve divided{2, 0, 1.0, 0};
    // The nearest distances of the side point to the left and the right offset; the side taken.
    double leftNearest = 1e20;
    double rightNearest = 1e20;
    bool rightSide = false;
    // The thinned offset points of the side taken: the wave's middle line.
    QList<CZqPoint> middle;
    double amplitude = 0.0;
    // The wave itself (loops cut out); fewer than two points when the span gave none.
    CZqCurve zigzag{2, 0, 1.0, 0};
};

// Drops point i when it lies closer than 2 to point i + 1, then goes on with i + 1 (the point
// moved into the freed place is not compared again).
void ThinWavePoints(QList<CZqPoint> &points);

// The wave beside picked from start to end, on the side of side. onElement: the side point was
// clicked on an element (fixed sizes). layerPerPixel turns the step count into the amplitude at
// the view's scale; tol is the distance within which start and end count as on the curve.
WaveLine BuildWaveLine(const CZqCurve &picked, const CZqPoint &start, const CZqPoint &end,
                       const CZqPoint &side, int onElement, double layerPerPixel, double tol);
