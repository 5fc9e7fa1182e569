/*
 * Computes the scaling ratio and the turn of a butt joint from distances and an angle that
 * CZqToolObject supplies.
 */
#include "JointGeometry.h"

#include "draw/views/base/CZqToolObject.h"

double JointRatio(const CZqPoint &p1, const CZqPoint &p2, const CZqPoint &p3, const CZqPoint &p4)
{
    const double marked = CZqToolObject::PointDistance(p1, p2);
    const double target = CZqToolObject::PointDistance(p3, p4);
    // Keeps the division away from zero; callers must take 0 as no ratio, not as a scale. Edges of
    // 4 and 10 give 2.5.
    if (marked < kJointShortestEdge || target < kJointShortestEdge)
        return 0.0;
    return target / marked;
}

double JointTurnDegrees(const CZqPoint &p3, const CZqPoint &movedP2, const CZqPoint &p4)
{
    return CZqToolObject::GetAngleBetween(p3, movedP2, p4) * 57.295780490442965;
}
