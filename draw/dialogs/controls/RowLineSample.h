// The segments of the row-line samples drawn with the 2-pixel pen (types 1 to 5), inside the
// platform rectangle (left, top, right, bottom).
#pragma once

#include <QLine>
#include <QVector>

struct ItemRect;

// Nothing for the types drawn as patterns (6 to 11) or unknown types.
QVector<QLine> RowLineSegments(int type, const ItemRect &r);
