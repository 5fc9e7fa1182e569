// A tool view of the reshaping tools over an empty layer, with a real tool input bar.
#pragma once

#include "EditTools.h"

#include "draw/views/tests/InputBarViewFixture.h"

inline ToolMakers ReshapeTools()
{
    ToolMakers makers;
    EditTools::RegisterTools(makers);
    ViewTools::RegisterTools(makers);
    return makers;
}

struct ReshapeFixture : InputBarViewFixture
{
    explicit ReshapeFixture(const QString &viewClass) : InputBarViewFixture(viewClass, ReshapeTools()) {}
};
