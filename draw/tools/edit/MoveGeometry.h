// The geometry of moving and copying elements: the level-or-upright constraint of a drag, the
// shift of curves and of the fills that rest on them, and the offset of a repeated copy. Free
// functions that the drag image, the commit and the tests share.
#pragma once

#include "kernel/FillColorRegion.h"
#include "kernel/ZqList.h"
#include "kernel/ZqRecords.h"

#include <QSet>

class CZqCurve;
class CZqLayer;

// flag 0: pt itself; otherwise pt moved onto the horizontal or the vertical through anchor,
// whichever is nearer (the horizontal on a tie).
CZqPoint QoDZC(const CZqPoint &anchor, const CZqPoint &pt, int flag);

// Every vertex moves by delta (x, y and z); a stored centre stays.
void ShiftCurvePoints(CZqCurve &curve, const CZqPoint &delta);
// As ShiftCurvePoints, and the stored centre of a punch hole or circle curve moves too.
void ShiftCurveWithCentre(CZqCurve &curve, const CZqPoint &delta);

QSet<int> ElementIds(const ZqList<QOELEMENTINFO> &elements);
// A region with boundary curves, every one of them among ids.
bool RegionRestsOn(const FillColorRegion &region, const QSet<int> &ids);
// Shifts the region's boundary copies, its texture offset (not for a plain colour fill) and its
// rectangle; the integer sums are truncated toward zero.
void ShiftRegion(FillColorRegion &region, const CZqPoint &delta);

// Where the count-th repeat of a copy moved by total lies: x and y times count, z once.
CZqPoint RepeatOffset(const CZqPoint &total, int count);

// regions (emptied first) receives the index of every fill of the layer with a boundary curve
// among the elements, or, without boundary curves, an outline reference among them.
void CollectRegionsOnElements(const ZqList<QOELEMENTINFO> &elements, QSet<int> &regions, CZqLayer *layer);
