// Placing the controls of the sewing tools' dialogs from their templates: dialog units of a
// 9-point template font in pixels, and a control given its number and place.
#pragma once

#include "draw/dialogs/ControlId.h"

#include <QRect>

inline QRect SewingDialogRect(int x, int y, int width, int height)
{
    return QRect(x * 7 / 4, y * 15 / 8, width * 7 / 4, height * 15 / 8);
}

template <typename Control> Control *PlaceSewingControl(int id, const QRect &rect, Control *control)
{
    SetControlId(control, id);
    control->setGeometry(rect);
    return control;
}
