// The twenty cells of the stitch editor and the dash pattern they make: cell 0 always a
// stitch, each change of kind ends a run, the last run (up to cell 19) unlisted.
#pragma once

#include <QList>
#include <QRect>

#include <array>

namespace StitchRuns {

constexpr int CellCount = 20;
using Cells = std::array<int, CellCount>;

// The lengths, in cells, of the runs that end before cell 19 is reached.
QList<float> RunsOfCells(const Cells &cells);
// The cell of a point of the strip, by twentieths of its width; -1 outside it or for a strip
// narrower than twenty pixels.
int CellAt(const QRect &strip, const QPoint &point);
// The pattern a pen takes: Qt needs pairs of dash and gap, so an odd list is given twice,
// which repeats as the odd list does.
QList<qreal> DashPattern(const QList<float> &runs);

} // namespace StitchRuns
