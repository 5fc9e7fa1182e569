// The geometry of mirroring elements: the mirror of a curve with its stored centre, and how a
// fill's texture angle and anchor follow a mirror. Free functions that the mirror tool, the
// symmetry tool and the tests share.
#pragma once

#include "kernel/FillColorRegion.h"

// Each vertex mirrored across the line through a and b; a punch hole's centre once with them.
void MirrorCurveWithCentre(const CZqPoint &a, const CZqPoint &b, CZqCurve &curve);
// The direction of a->b measured from straight down, in degrees.
double MirrorLineDegrees(const CZqPoint &a, const CZqPoint &b);
// The least x and y over the minimum points of the region's boundary copies (1e20 without).
CZqPoint RegionBoundaryMinimum(FillColorRegion &region);
// Mirrors the region's boundary copies; its texture angle becomes twice the line's angle plus
// the old one and its anchor moves by the change of the boundary's minimum (both truncated).
void MirrorRegion(FillColorRegion &region, const CZqPoint &a, const CZqPoint &b);
