// What the pattern-stitch tool takes from the pattern-stitch panel at each press: the three row
// styles (values as the panel holds them), the colour, the line width and the line spacing. The
// record in the host's store (host.Settings<PatternStitchSettings>()) holds how the open stitch
// window's panel is read; the stitch window sets it when it builds its panel.
#pragma once

#include "draw/dialogs/controls/CLineStyleItem.h"
#include "kernel/ZqTypes.h"

#include <array>
#include <functional>
#include <optional>

struct PatternStitchSettings
{
    struct Values
    {
        std::array<CLineStyleItem, 3> rows;
        COLORREF colour = 0;
        int lineWidth = 1;
        int lineSpacing = 10;
    };

    // The panel's values; none while no stitch window shows its panel (nor before one did).
    std::function<std::optional<Values>()> readPanel;

    std::optional<Values> Read() const { return readPanel ? readPanel() : std::nullopt; }
};
