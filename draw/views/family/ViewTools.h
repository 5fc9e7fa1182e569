// The tools of the tool view framework: the selection tool, the navigation tools, the figure
// pen and the mark-as-fastener and sign-point delete tools, and the family's label, fill and
// element-room engines.
#pragma once

#include "ToolMakers.h"

namespace ViewTools {

void RegisterTools(ToolMakers &makers);

} // namespace ViewTools
