// The 28 entries of the tool palette and of the tool strip: where each sits, its label and
// tooltip text, its five pictures, and the steps of its action. The strip runs the same
// actions except for two entries of its own.
#pragma once

#include <QString>

#include <array>
#include <vector>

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
    int entry;
    // Palette row 0-13 and column (0 left, 1 right).
    int row;
    int column;
    int textId;
    const char *label;
    std::array<int, 5> pictures;
    // -1 for none.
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

namespace PaletteEntries {

// The palette's entries, row by row, left before right.
const std::vector<PaletteEntry> &All();
// The actions that only the frame's commands run (no cell, entry -1).
const std::vector<PaletteEntry> &CommandActions();
// The entry of that number; none for numbers that are not used.
const PaletteEntry *Find(int entry);
// The entry with the steps it runs in the strip.
const PaletteEntry &InStrip(const PaletteEntry &entry);
// The label: the language text of the entry's text number, else the program's own.
QString Label(const PaletteEntry &entry);

} // namespace PaletteEntries
