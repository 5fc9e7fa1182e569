#pragma once

#include "kernel/ZqTypes.h"

class QWidget;

// The colour the narrow strips of the frame (table switch, library buttons) take for a look
// command 33500-33508, as a COLORREF; 0xE8E6E3 (their own) for a number outside the table.
namespace LookColours {

COLORREF StripColour(int lookCommand);
// The widget's background filled with the colour.
void SetBackground(QWidget &widget, COLORREF colour);

} // namespace LookColours
