// A tool's visibility case: the gesture that shows what the tool adds. Each tool library keeps
// a table of its tools' cases beside them; the drawing program's frame runs every case on each
// canvas and checks that what was added stands out from it.
#pragma once

#include "ToolGesture.h"

#include <functional>

struct VisibilityCase
{
    // The tool's registered class name, and the case's name in messages and screenshots.
    const char *tool;
    const char *name;
    std::function<void(ToolGesture &)> run;
};
