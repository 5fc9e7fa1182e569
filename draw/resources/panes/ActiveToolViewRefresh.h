// The information panes' refit of the drawing after their width changed: the active tool view
// (none while the plain drawing view is shown) fits the whole drawing and repaints.
#pragma once

class CQoViewHost;

void RefreshActiveToolView(CQoViewHost &host);
