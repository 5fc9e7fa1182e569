// The line definition of the line styles dialog, which the line property tool puts on the
// selected lines: colour, pen width, kernel pen style (0 solid, 1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot, 7 two-length pattern), transparency 0..10 and the two pattern lengths of
// style 7.
#pragma once

#include "kernel/ZqTypes.h"

struct LineDefinition
{
    COLORREF colour = 0;
    double width = 0.0;
    int style = 0;
    int transparency = 0;
    int pattern1 = 0;
    int pattern2 = 0;

    bool operator==(const LineDefinition &) const = default;
};
