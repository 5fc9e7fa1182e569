// A picture fitted into a rectangle with its proportions kept, placed by an alignment in
// the direction it does not fill.
#pragma once

#include <QRectF>

enum class FitAlign
{
    Centre = 0,
    // At the top or left edge.
    Start = 1,
    // At the bottom or right edge.
    End = 2
};

// The picture's place inside (left, top, right, bottom), in single precision as the
// drawing calls take it; FitInside is the centred one.
QRectF FitInsideAligned(double pictureWidth, double pictureHeight, double left, double top, double right,
                        double bottom, FitAlign align);
