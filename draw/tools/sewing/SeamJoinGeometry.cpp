#include "SeamJoinGeometry.h"

#include "SewingGeometry.h"

#include "CZqToolObject.h"

#include "kernel/ZqCurveEnds.h"
#include "kernel/ZqPointGeometry.h"

namespace {

constexpr double kTouchTolerance = 1.0;
constexpr double kJointTolerance = 2.0;
constexpr double kDirectionLength = 100.0;

void MoveCurve(CZqCurve &curve, double dx, double dy, const CZqPoint &centre, double angle)
{
    for (CZqPoint &p : curve.m_ptArray)
        p.SetXYZ(p.x + dx, p.y + dy, 0.0);
    CZqToolObject::RotateCurve(centre, curve, angle);
}

} // namespace

void GetSeamDirection(const CZqCurve &seam, const CZqPoint &click, CZqPoint &start, CZqPoint &direction)
{
    const CZqPoint first = GetCurBeginPt(&seam);
    const CZqPoint last = GetCurEndPt(&seam);
    const bool firstNearer =
        CZqToolObject::PointDistance(click, last) > CZqToolObject::PointDistance(click, first);
    start = CZqPoint(firstNearer ? first : last);
    start.z = 0.0;
    direction = CZqPoint(firstNearer ? last : first);
    direction.z = 0.0;
    if (seam.GetPtSize() <= 2)
        return;
    CZqPoint along, back;
    CZqToolObject::GetPointsOnSlope(kDirectionLength, seam.GetOnCurvePtK(start), start, along, back);
    direction = CZqToolObject::PointDistance(along, direction) < CZqToolObject::PointDistance(back, direction)
                    ? along
                    : back;
}

bool SeamTouchesMain(const CZqCurve &seam, const CZqCurve &main)
{
    const CZqPoint s0 = GetCurBeginPt(&seam), s1 = GetCurEndPt(&seam);
    const CZqPoint m0 = GetCurBeginPt(&main), m1 = GetCurEndPt(&main);
    return Is2PtEqual(s0, m0, kTouchTolerance) || Is2PtEqual(m1, s0, kTouchTolerance) ||
           Is2PtEqual(m0, s1, kTouchTolerance) || Is2PtEqual(s1, m1, kTouchTolerance);
}

StruJoinTransform MakeJoinTransform(const CZqCurve &movedSeam, const CZqPoint &movedClick,
                                    const CZqCurve &fixedSeam, const CZqPoint &fixedClick)
{
    StruJoinTransform t;
    GetSeamDirection(movedSeam, movedClick, t.G, t.I);
    GetSeamDirection(fixedSeam, fixedClick, t.A, t.B);
    const CZqPoint h = Shifted(t.A, t.I.x - t.G.x, t.I.y - t.G.y);
    t.angle = CZqToolObject::GetAngleBetween(t.A, h, t.B);
    return t;
}

void ApplyJoin(const StruJoinTransform &t, CZqCurve &curve)
{
    MoveCurve(curve, t.A.x - t.G.x, t.A.y - t.G.y, t.A, t.angle);
}

void ApplyJoin(const StruJoinTransform &t, CZqPoint &point)
{
    if (point.IsInfPt())
        return;
    point = Shifted(point, t.A.x - t.G.x, t.A.y - t.G.y);
    CZqToolObject::RotatePoint(t.A, point, t.angle);
}

void UndoJoin(const StruJoinTransform &t, CZqCurve &curve)
{
    MoveCurve(curve, t.G.x - t.A.x, t.G.y - t.A.y, t.G, -t.angle);
}

CZqPoint FindJoint(const CZqCurve &seam, const CZqCurve &main)
{
    const CZqPoint m0 = GetCurBeginPt(&main), m1 = GetCurEndPt(&main);
    for (const CZqPoint &end : {GetCurBeginPt(&seam), GetCurEndPt(&seam)})
        if (Is2PtEqual(end, m0, kJointTolerance) || Is2PtEqual(end, m1, kJointTolerance))
            return CZqPoint(end.x, end.y, 0.0);
    return CZqPoint();
}
