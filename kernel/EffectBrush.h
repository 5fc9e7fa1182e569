// The brush of an effect fill as the colour plate, the effect-fill dialog and the effect-fill
// engine hand it on: its mode (the region's brushMode) and its centre and edge colour.
#pragma once

#include "ZqTypes.h"

struct EffectBrush
{
    int mode = 0;
    COLORREF centre = 0;
    COLORREF edge = 0;
};
