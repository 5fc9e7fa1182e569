// What the part-save tool packs into a new library part: copies of the selected curves,
// rectangles, ellipses, circles, texts and parts, reset as new, unselected elements, and for an element
// graphic the fills wholly bounded by the selection (and those bounded by no element); the
// base point is the part's middle.
#pragma once

#include "kernel/ZqList.h"
#include "kernel/ZqRecords.h"

class CZqLayer;
class CZqPartDatas;

// The selection a save works on: the drag list, then the picks it does not hold yet.
ZqList<QOELEMENTINFO> PartSaveSelection(CZqLayer &layer);
// True when every outline reference of the fill names a selected element; a fill without
// outline references is covered by any selection.
bool IsFillCoveredBySelection(const ZqList<QOELEMENTINFO> &outline, const ZqList<QOELEMENTINFO> &selection);
// Adds the copies (and, withFills, the covered fills in layer order) to part and sets its base
// point; references that no longer resolve and other kinds (groups among them) are skipped.
void PackSelectionIntoPart(CZqLayer &layer, const ZqList<QOELEMENTINFO> &selection, bool withFills,
                           CZqPartDatas &part);
