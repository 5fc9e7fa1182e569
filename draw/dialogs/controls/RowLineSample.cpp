/*
 * Builds the sample's strokes at fixed steps from the left edge, ignoring the rectangle's width; a
 * type without a case leaves the list empty.
 */
#include "RowLineSample.h"

#include "OwnerDraw.h"

QVector<QLine> RowLineSegments(int type, const ItemRect &r)
{
    const int m = (r.top + r.bottom) / 2;
    const int high = r.top + 3;
    const int low = r.bottom - 3;
    QVector<QLine> lines;
    switch (type) {
    case 1:
        // Fifteen crosses, 8 wide and 10 apart: the last one, o = 140, spans left + 140 to left +
        // 148.
        for (int o = 0; o <= 140; o += 10) {
            lines.append(QLine(r.left + o, high, r.left + o + 8, low));
            lines.append(QLine(r.left + o, low, r.left + o + 8, high));
        }
        break;
    case 2:
        lines.append(QLine(r.left, m, r.left + 150, m));
        break;
    case 3:
        for (int k = 0; k <= 7; ++k)
            lines.append(QLine(r.left + 20 * k, m, r.left + 20 * k + 10, m));
        break;
    case 4:
        lines.append(QLine(r.left, m, r.left + 150, m));
        for (int o = 10; o <= 140; o += 10)
            lines.append(QLine(r.left + o, high, r.left + o, low));
        break;
    case 5:
        // Even k rises and odd k falls, so the strokes join: k = 0 ends at (left + 10, high),
        // where k = 1 starts.
        for (int k = 0; k < 15; ++k) {
            const int x = r.left + 10 * k;
            const bool up = k % 2 == 0;
            lines.append(QLine(x, up ? low : high, x + 10, up ? high : low));
        }
        break;
    default:
        break;
    }
    return lines;
}
