// A control placed as its dialog template places it, in dialog units.
#pragma once

#include "ControlId.h"
#include "DialogUnits.h"

#include <QWidget>

inline void PlaceInDialogUnits(QWidget *control, int x, int y, int width, int height)
{
    control->setGeometry(DialogUnitsX(x), DialogUnitsY(y), DialogUnitsX(width), DialogUnitsY(height));
}

// The control with its template number, placed in dialog units.
template <typename Control>
Control *PlacedControl(Control *control, int id, int x, int y, int width, int height)
{
    SetControlId(control, id);
    PlaceInDialogUnits(control, x, y, width, height);
    return control;
}
