// A control placed as its dialog template places it, in dialog units.
#pragma once

#include "DialogUnits.h"

#include <QWidget>

inline void PlaceInDialogUnits(QWidget *control, int x, int y, int width, int height)
{
    control->setGeometry(DialogUnitsX(x), DialogUnitsY(y), DialogUnitsX(width), DialogUnitsY(height));
}
