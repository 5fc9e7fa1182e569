#pragma once

class NeighbourWindows;

// Installs the template-sheet windows as the openers of the run: the sheet editor (from the
// browser's lists, its edit command and the drawing program's hand-over), the category
// trees, the basic lists (units, customers, colours and sizes, size templates), the remark
// editor, the user picker and the loading splash.
void InstallSheetWindows(NeighbourWindows &neighbours);
