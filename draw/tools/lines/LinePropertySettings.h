// The program-wide line property settings, zero at start: which kind the line property tool
// applies, the last colour, width and pen style applied for each kind, where the tool takes
// its definition from (0 the line styles dialog, 1 the interval decoration built from the cut
// row) and the spacing of interval decoration lines.
#pragma once

#include "kernel/ZqTypes.h"

struct LinePropertySettings
{
    enum Kind
    {
        NoKind,
        Solid,
        Cut
    };
    struct Row
    {
        COLORREF colour = 0;
        double width = 0.0;
        int style = 0;
    };

    Kind kind = NoKind;
    Row solidRow;
    Row cutRow;
    int decorationMode = 0;
    double interval = 0.0;
};
