// The geometry editing tools that are made by class name.
#pragma once

#include "ToolMakers.h"

namespace EditTools {

void RegisterTools(ToolMakers &makers);

} // namespace EditTools
