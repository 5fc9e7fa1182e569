// What the frame itself runs from its tool switch and palette: the message of tool 39, the
// colour-scheme dialog of tool 45 with its cell, and the two cells that only show a message or
// start the process-link program.
#pragma once

#include "ToolMakers.h"

namespace FrameTools {

void RegisterTools(ToolMakers &makers);

} // namespace FrameTools
