// The tip lines of a plate member's swatch: name, colour number, Pantone series, English name,
// new and custom Pantone numbers, and the red, green and blue bytes of a colour.
#pragma once

#include "PlateStore.h"

#include <QStringList>

QStringList PlateMemberTipLines(const PlateMember &member);
// "RGB值: (r,g,b)" with the bytes of the colour (red the low byte).
QString RgbValueText(COLORREF colour);
