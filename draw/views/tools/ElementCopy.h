// A copy of a layer element for a figure or a part: curves, rectangles, circles, texts and
// parts, made ready to be stored again as new elements.
#pragma once

#include "kernel/ZqRecords.h"

class CZqBase;
class CZqLayer;

// The caller owns the copy; null for other kinds or a reference that no longer resolves.
CZqBase *CopyElementForPart(CZqLayer &layer, const QOELEMENTINFO &info);
// Adds a copy of an element of a part's block to the layer by its element mode (curve,
// rectangle, circle, text, part); the mode, or -1 for any other element (nothing added). The
// new element's id goes to addedId when given.
int AddPartElementToLayer(CZqLayer &layer, CZqBase &element, int *addedId = nullptr);
