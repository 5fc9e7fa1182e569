// DXF colour numbers (group 62) as the kernel's colours.
#pragma once

#include "ZqTypes.h"

namespace DxfColours {

// The colour of a colour number: 1-255 by the colour-number wheel (1-6 the pure colours, 8 and
// 9 greys, 10-249 twenty-four hues at five brightnesses, full or half saturated, 250-255 greys
// from black to white). The foreground numbers (0 by block, 7, 256 by layer) and numbers out of
// range are white, which the canvas draws in its contrasting colour. A negative number (a layer
// switched off) is its absolute value.
COLORREF ToColorRef(int colourNumber);

} // namespace DxfColours
