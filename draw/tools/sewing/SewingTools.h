// The sewing detail tools that are made by class name.
#pragma once

#include "ToolMakers.h"

namespace SewingTools {

void RegisterTools(ToolMakers &makers);

} // namespace SewingTools
