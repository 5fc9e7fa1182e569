// The geometry of a combination drawing's groups: a group's part scaled about a point and a
// new drawing fitted into the box of the part it replaces. Pure functions on kernel parts.
#pragma once

#include "kernel/CZqPoint.h"
#include "kernel/ZqTypes.h"

class CZqPartDatas;

// The part and the parts inside it scaled by (fx, fy) about the centre: base point, fills,
// curve points (a punch hole keeps its shape and moves with its own scaled hole centre),
// texts by the smaller factor, circles' centres (radii kept).
void ScaleBlock(CZqPartDatas &part, double fx, double fy, const CZqPoint &centre);

// The part scaled to the box's width and height about the centre of its own outer rectangle,
// then moved so that its first corner lies on the box's; an axis along which the part has no
// extent keeps its size. The move made.
CZqPoint FitPartIntoBox(CZqPartDatas &part, const ZQRECT &box);
