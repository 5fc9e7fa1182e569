// The tool objects of the view table's members, made by class name: the registered tool of the
// class, else its seam.
#pragma once

#include "CZqToolObject.h"
#include "ToolCallTrace.h"
#include "ToolMakers.h"

#include <memory>

// Null for a class that is neither registered nor a seam (the view table does not read then).
std::unique_ptr<CZqToolObject> MakeToolMember(const QString &toolClass, const ToolMakers &makers,
                                              ToolCallTrace *trace);
// True for the seams, which log their calls themselves.
bool IsSeamMember(const CZqToolObject *tool);
// Copies the program's length unit into an engine that takes it.
void SetToolLengthUnit(CZqToolObject *tool, int unit);
