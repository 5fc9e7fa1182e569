// An entry of the tool palette and of the tool strip, or an action that only the frame's
// commands run: where the entry sits, its label and tooltip text, its five pictures, and the
// steps of its action.
#pragma once

#include <array>

struct PaletteEntry
{
    enum Step : unsigned
    {
        None = 0,
        // Runs with no drawing open too.
        NoDrawingTest = 1,
        // The auxiliary windows close before the open-drawing test.
        ClosePopupsFirst = 2,
        // ... after the test and before the switch.
        ClosePopupsBeforeSwitch = 4,
        // ... not at all.
        NoClosePopups = 8,
        // The layer's operation type is set before the auxiliary windows close.
        OpTypeBeforeClose = 16,
        // The input bar's first two values become "1.0".
        StretchValues = 32,
        // The effect-fill dialog opens after the switch.
        EffectFill = 64,
        // The line-attribute dialog opens; the line tools go to line-modify mode.
        LineModify = 128,
        // Only a message box with the entry's message.
        MessageOnly = 256,
        // The process-link program starts.
        ProcessLink = 512,
        // The line tools go to interval mode; the input bar's first value becomes "10.0".
        IntervalDecoration = 1024,
        // No auxiliary windows close but the line-attribute and text input dialogs.
        PatchDecoration = 2048,
    };

    enum Picture
    {
        Normal,
        Current,
        Hover,
        HoverCurrent,
        Pressed,
    };

    // The number kept as the current entry.
    // -1 for an action that only the frame's commands run.
    int entry = -1;
    // Palette row 0-13 and column (0 left, 1 right); -1 for none.
    int row = -1;
    int column = 0;
    int textId = 0;
    const char *label = nullptr;
    std::array<int, 5> pictures{};
    // The tool it switches to; -1 for none. A tool's own entries take its number.
    int tool = -1;
    int inputBar = -1;
    unsigned steps = None;
    // The layer's operation type after the switch; 0 for none.
    int opType = 0;
    int messageId = 0;
    const char *message = nullptr;
    // The frame's commands that run the same action; 0 ends the list.
    std::array<int, 4> commands{};
};
