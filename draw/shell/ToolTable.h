// The frame's tools by number, as the tool libraries register them: the view class each one
// switches to, its status-bar text and the text shown when its view cannot be made, and the
// steps around the switch.
#pragma once

#include "ToolRow.h"

#include <QString>

namespace ToolTable {

// The row of a tool number; none for a number no tool registers (6, 7, 57 and those above).
const ToolRow *Find(int number);
// The row whose view class that is; none for a class no row switches to.
const ToolRow *FindByViewClass(const QString &viewClass);
// The current tool command of a tool view class (the active-frame hook); 0 when none.
int CommandOfViewClass(const QString &viewClass);

} // namespace ToolTable
