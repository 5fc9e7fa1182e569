// An edit field of a dialog template: numbered, placed in dialog units, 14 units high.
#pragma once

#include "draw/dialogs/DialogPlacement.h"

#include <QLineEdit>

inline QLineEdit *PlacedEdit(QWidget *parent, int id, int x, int y, int width, bool readOnly = false)
{
    auto *edit = PlaceNumbered(new QLineEdit(parent), id, x, y, width, 14);
    edit->setReadOnly(readOnly);
    return edit;
}
