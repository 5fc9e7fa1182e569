// The style of one row line of the pattern stitch, as the pattern-stitch panel sets it and the
// pattern-stitch tool draws it: line type, spacing, length, angle and the stitch list (the
// dash entries of the stitch editor; their count is the list's size).
#pragma once

#include <QList>

struct CLineStyleItem
{
    enum Kind
    {
        None = 0,
        Crosses = 1,
        StyledLine = 2,
        DashedLine = 3,
        Ticks = 4,
        Zigzag = 5
    };
    int kind = None;
    double spacing = 5.0;
    double length = 10.0;
    double angle = 0.0;
    QList<int> dashEntries;
};
