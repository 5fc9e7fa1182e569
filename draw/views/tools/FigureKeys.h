// The figure keys the figure pen and the array along a line share: turning, scaling and
// mirroring a figure about the centre of its box, and the overlay's scale text.
#pragma once

#include "kernel/CZqPartDatas.h"

#include <QString>

class QPainter;

// The centre of the figure's box; false while the box holds no point.
bool FigureBoxCentre(const CZqPartDatas &figure, CZqPoint &centre);
// E and R turn by -1 and +1 degree, T by 90, F and G scale by 1.1 and 1 / 1.1, X and Z mirror
// across the level and the upright line through the centre. The scale factor it applied (1.0
// for the other keys, and while the box holds no point).
double ApplyFigureKey(CZqPartDatas &figure, unsigned key);
// The text in grey, 12 pixels, at the layer point of the painter's mapping.
void DrawFigureText(QPainter *painter, const CZqPoint &at, const QString &text);
