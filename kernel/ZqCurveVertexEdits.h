// Vertex edits of a curve inside a rectangle, shared by the node editors of several tools.
#pragma once

class CZqCurve;
class CZqRect;

// Removes every inner vertex (never the first or the last) inside the rectangle or on its
// border; how many went.
int DeleteInnerNodes(CZqCurve &curve, const CZqRect &rect);
