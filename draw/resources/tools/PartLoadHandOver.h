// The one way a library pane hands a part to the part-load tool: the active drawing switches
// to the part-load view at once (so the hand-over finds the new view, not the old one); when
// the active tool view is then that view, its tool gets the placement mode, the insert
// position, its own copy of the part and the pane's zoom counter with the steps collected
// so far, and the view is repainted.
#pragma once

#include "kernel/ZqTypes.h"

class CZqPartDatas;
class CZqPartLoadTool;
class PaneHost;

struct PartHandOver
{
    const CZqPartDatas *part = nullptr;
    // 1 element by element, 2 as one part, 3 element by element with the fills.
    int placeMode = 1;
    // Mode 2: where the part goes in the layer's part array; -1 appends.
    int insertPos = -1;
    // The pane's zoom counter of this part; it must live as long as the tool holds it.
    int *zoomSteps = nullptr;
};

// The active drawing's switch to the part-load view; false when it cannot be made.
bool SwitchToPartLoadView(PaneHost &host);
// The tool that took the part; null when the part-load view is not the active tool view.
CZqPartLoadTool *HandPartToLoadTool(PaneHost &host, const PartHandOver &handOver);
// A pane that rebuilds or drops its zoom counters first takes them from every part-load tool
// of the open drawings that counts on one of them ([first, last)).
void ForgetZoomCounters(PaneHost &host, const int *first, const int *last);
// The elements drawn in the drawing's background colour take its complement (each of red,
// green and blue 255 minus itself), so that the tool's copy of a part shows.
void InvertBackgroundElements(CZqPartDatas &part, COLORREF background);
