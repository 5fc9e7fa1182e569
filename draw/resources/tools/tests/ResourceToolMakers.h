#pragma once
// The resource library's tools with the framework's, as the program registers them; rows of
// other tool libraries do not read.
#include "ResourceTools.h"

#include "draw/views/base/ToolMakers.h"
#include "draw/views/family/ViewTools.h"

inline ToolMakers ResourceAndFrameworkTools()
{
    ToolMakers makers;
    ResourceTools::RegisterTools(makers);
    ViewTools::RegisterTools(makers);
    return makers;
}
