// The design resource library's tools, registered with the program's tool makers.
#pragma once

#include "ToolMakers.h"

namespace ResourceTools {

void RegisterTools(ToolMakers &makers);

} // namespace ResourceTools
