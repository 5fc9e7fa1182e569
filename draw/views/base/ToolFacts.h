// What a tool class declares of itself when its library registers it: the operation mode it
// answers, and, for a tool that adds nothing to the drawing, what it does instead.
#pragma once

#include <optional>

struct ToolFacts
{
    // -1 for a tool that answers no mode; empty when the class declares none.
    std::optional<int> opMode;
    // Null for a tool that adds curves, circles, parts, texts, marks, fills or pictures.
    const char *addsNothing = nullptr;
};
