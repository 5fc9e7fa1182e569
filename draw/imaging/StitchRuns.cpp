/*
 * Stateless conversions behind the stitch editor: cells become run lengths, run lengths become
 * dashes, and a point becomes a cell index.
 */
#include "StitchRuns.h"

namespace StitchRuns {

QList<float> RunsOfCells(const Cells &cells)
{
    QList<float> runs;
    int kind = cells[0];
    int start = 0;
    for (int i = 0; i < CellCount; ++i) {
        if (cells[i] == kind)
            continue;
        runs << float(i - start);
        kind = cells[i];
        start = i;
    }
    return runs;
}

int CellAt(const QRect &strip, const QPoint &point)
{
    if (strip.width() < CellCount || !strip.contains(point))
        return -1;
    return (point.x() - strip.left()) / (strip.width() / CellCount);
}

QList<qreal> DashPattern(const QList<float> &runs)
{
    QList<qreal> pattern(runs.begin(), runs.end());
    // Runs 3, 2, 4 become 3, 2, 4, 3, 2, 4, so dashes and gaps pair up.
    if (pattern.size() % 2 == 1)
        pattern += pattern;
    return pattern;
}

} // namespace StitchRuns
