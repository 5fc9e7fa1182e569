// The tool objects of the view table's members, made by class name: the selection tool, the
// navigation tools, and for every engine of a later subsystem its seam.
#pragma once

#include "CZqToolObject.h"
#include "ToolCallTrace.h"
#include "ToolViewRow.h"

#include <memory>

std::unique_ptr<CZqToolObject> MakeToolMember(const ToolViewMemberSpec &spec, ToolCallTrace *trace);
// True for the seams, which log their calls themselves.
bool IsSeamMember(const CZqToolObject *tool);
// Copies the program's length unit into an engine that takes it.
void SetToolLengthUnit(CZqToolObject *tool, int unit);
