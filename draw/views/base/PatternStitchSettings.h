// What the pattern-stitch tool takes from the pattern-stitch panel: the three row styles (values
// as the panel holds them), the colour, the line width and the line spacing.
#pragma once

#include "draw/dialogs/controls/CLineStyleItem.h"
#include "kernel/ZqTypes.h"

#include <array>

struct PatternStitchSettings
{
    std::array<CLineStyleItem, 3> rows;
    COLORREF colour = 0;
    int lineWidth = 1;
    int lineSpacing = 10;
};
