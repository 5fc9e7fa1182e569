// The drawing program's tools: one registry filled by every tool library's RegisterTools, and
// the view table read against it. Made once, before the first view, and kept as long as the
// program's view registry whose factories use it.
#pragma once

#include "ToolMakers.h"
#include "ToolViewTable.h"

// Every tool library's makers, added once.
void RegisterProgramTools(ToolMakers &makers);
// The program's view table; the program stops here when a row does not read.
const ToolViewTable &ProgramToolViews();
