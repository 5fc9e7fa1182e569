// What the two line dialogs share: a control placed in dialog units with its number, and the
// channel bitmaps of their transparency sliders.
#pragma once

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogPlacement.h"

namespace LineDialogLayout {

inline constexpr int SliderChannel = 510;
inline constexpr int SliderActive = 511;

// A control without a number of its own takes id 0.
template <class Control> Control *Place(Control *control, int id, int x, int y, int width, int height)
{
    if (id > 0)
        SetControlId(control, id);
    PlaceInDialogUnits(control, x, y, width, height);
    return control;
}

} // namespace LineDialogLayout
