#pragma once

class NeighbourWindows;
class TSubTableInfoOfTemplateFrm;

// Installs the template-sheet windows as the openers of the run: the sheet editor (from the
// browser's lists, its edit command and the drawing program's hand-over), the category
// trees, the basic lists (units, customers, colours and sizes, size templates), the remark
// editor, the user picker, the material picker, a marker file's cutting tables, the size-chart
// window beside the pattern work and the loading splash.
void InstallSheetWindows(NeighbourWindows &neighbours);

// The size-chart window the run shows, if any (it ends when closed).
TSubTableInfoOfTemplateFrm *ShownSizeChart();
