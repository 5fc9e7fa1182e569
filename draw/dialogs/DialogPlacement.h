// A control placed as its dialog template places it, in dialog units.
#pragma once

#include "ControlId.h"
#include "DialogUnits.h"

#include <QWidget>

inline void PlaceInDialogUnits(QWidget *control, int x, int y, int width, int height)
{
    control->setGeometry(DialogUnitsX(x), DialogUnitsY(y), DialogUnitsX(width), DialogUnitsY(height));
}

// The same with the control's number; a control without a number of its own takes id 0.
template <class Control> Control *PlaceNumbered(Control *control, int id, int x, int y, int width, int height)
{
    if (id > 0)
        SetControlId(control, id);
    PlaceInDialogUnits(control, x, y, width, height);
    return control;
}
