// The free pen's tool engines that are made by class name.
#pragma once

#include "ToolMakers.h"

namespace PenTools {

void RegisterTools(ToolMakers &makers);

} // namespace PenTools
