// The cursor resources of the tool views.
#pragma once

#include <QCursor>

// The cursor of a cursor resource number; the standard arrow for a number without a picture.
QCursor LoadViewCursor(int number);
