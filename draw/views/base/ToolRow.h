// One tool of the frame's tool switch by number: the view class it switches to, its status-bar
// text and the text shown when its view cannot be made, and the steps around the switch.
#pragma once

struct ToolRow
{
    enum Step : unsigned
    {
        None = 0,
        CloseTextWindow = 1,
        DeleteAidLines = 2,
        LinearFillKind = 4,
        // Row 39: only its message box.
        MessageOnly = 8,
        // Row 45: the colour-scheme dialog instead of a view.
        ColourScheme = 16,
        // Row 46: a new stitch window replaces the frame's one after the switch.
        NewStitchWindow = 32,
        // Row 50: the material tips follow the layer's material display switch.
        MaterialTips = 64,
    };

    // The failure text of most tools.
    static constexpr const char *PenFailed = "pen failed";

    int number = -1;
    const char *viewClass = nullptr;
    const char *statusText = nullptr;
    const char *failureText = nullptr;
    // The layer's operation type after the switch; 0 for none.
    int opType = 0;
    unsigned steps = None;
    // The input-bar setup after the switch; -1 for none.
    int inputSetup = -1;
};
