// The geometry of the butt joint: the ratio that makes the marked edge as long as the target
// edge, and the turn that lays it on the target. Free functions the tool and its tests share.
#pragma once

#include "kernel/CZqPoint.h"

// Below this length an edge gives no ratio.
inline constexpr double kJointShortestEdge = 1e-7;

// |P3P4| / |P1P2|; 0 when either edge is shorter than kJointShortestEdge.
double JointRatio(const CZqPoint &p1, const CZqPoint &p2, const CZqPoint &p3, const CZqPoint &p4);
// The turn in degrees about P3 that takes the moved marked end P2' onto the line P3P4.
double JointTurnDegrees(const CZqPoint &p3, const CZqPoint &movedP2, const CZqPoint &p4);
