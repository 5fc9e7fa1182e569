// The line, fill and label tools that are made by class name.
#pragma once

#include "ToolMakers.h"

namespace LineTools {

void RegisterTools(ToolMakers &makers);

} // namespace LineTools
