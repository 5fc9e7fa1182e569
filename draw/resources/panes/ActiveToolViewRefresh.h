// What the information panes do after their width changed: the active tool view, unless it is
// the plain drawing view, fits the whole drawing and redraws.
#pragma once

class PaneHost;

void RefreshActiveToolView(PaneHost &host);
