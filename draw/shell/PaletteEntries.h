// The 28 entries of the tool palette and of the tool strip, and the actions that only the
// frame's commands run, as the tool libraries register them. The strip runs the same actions
// except for two entries of its own.
#pragma once

#include "PaletteEntry.h"

#include <QString>

#include <vector>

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
