// The tools the free pen's row makes its members of: the framework's, the pen's and those of
// the editing and line libraries it takes members from.
#pragma once

#include "EditTools.h"
#include "LineTools.h"
#include "PenTools.h"
#include "ViewTools.h"

inline ToolMakers FreePenTools()
{
    ToolMakers makers;
    ViewTools::RegisterTools(makers);
    PenTools::RegisterTools(makers);
    EditTools::RegisterTools(makers);
    LineTools::RegisterTools(makers);
    return makers;
}
