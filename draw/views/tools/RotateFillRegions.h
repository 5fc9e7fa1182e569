// Turns fill regions with the elements they rest on.
#pragma once

#include "kernel/CZqPoint.h"

#include <QList>

class CZqLayer;
struct FillColorRegion;

// A fill made with this brush mode keeps its texture anchor where it is when its outline is
// turned, mirrored, moved or copied; every other mode takes the anchor along.
inline constexpr int kFixedAnchorBrush = 1;
bool AnchorFollowsOutline(const FillColorRegion &region);

// Every listed region that exists turns about centre by degrees: its boundary copies by their
// own rotation, its texture angle by the angle, its texture anchor (unless the fill's brush
// fixes it) and, for an effect fill, its two gradient points about the centre (integers,
// truncated toward zero). The layer's edit marker is cleared and the regions are marked
// changed.
void RotateFillRegions(CZqLayer *layer, const QList<int> &indexes, const CZqPoint &centre, double degrees);
