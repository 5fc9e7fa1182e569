// The geometry of a combination drawing's groups: a new drawing fitted into the box of the
// part it replaces. A pure function on kernel parts.
#pragma once

#include "kernel/CZqPoint.h"
#include "kernel/ZqTypes.h"

class CZqPartDatas;

// The part and the parts inside it scaled to the box's width and height about the centre of
// its own outer rectangle (base point, fills, curve points, texts by the smaller factor,
// circles' centres with their radii kept; a punch hole keeps its shape and moves with its own
// scaled hole centre), then moved so that its first corner lies on the box's; an axis along
// which the part has no extent keeps its size. The move made.
CZqPoint FitPartIntoBox(CZqPartDatas &part, const ZQRECT &box);
