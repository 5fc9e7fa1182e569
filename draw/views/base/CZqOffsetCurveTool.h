// The offset-curve helper: curves parallel to a given curve at a distance, both sides built at
// once; the caller takes the side nearer to (or farther from) a point, or names it.
#pragma once

#include "CZqToolObject.h"

#include "kernel/CZqCurve.h"
#include "kernel/CZqPoint.h"
#include "kernel/ZqList.h"

#include <utility>

// The two parallel copies of a straight line.
struct CZqCurvePair
{
    CZqCurve first;
    CZqCurve second;
};

// An offset curve and the side flag of the call that made it (1 when side A was strictly nearer
// to the reference point, else 0), whichever side was returned.
struct CZqOffsetResult
{
    CZqCurve curve;
    int side = 0;
};

class CZqOffsetCurveTool : public CZqToolObject
{
public:
    int Attach(CQoBaseView *view) override;

    // Both sides of the source at distance d; the side nearer to point (nearFlag 1) or the
    // farther one (0), carrying the source's insert-point flag. A smooth source without insert
    // points gains them. A source that yields no offset (fewer than two points, an unknown
    // style) gives an empty curve and flag 0.
    CZqOffsetResult MakeOffsetCurve(CZqCurve &source, const CZqPoint &point, double d, int nearFlag);
    // Side A (side != 0) or side B (0) at distance d, in the source's curve style.
    CZqCurve MakeSideOffsetCurve(CZqCurve &source, int side, double d);
    // Both parallel copies of a straight line, the source translated along its normal: for
    // d > 0 the first lies towards larger x (larger y when the line is level).
    static CZqCurvePair MakeLineOffsetPair(const CZqCurve &source, double d);

    // Two copies of the curve, each translated by d at right angles to the chord from its start
    // to its end point: the first towards the positive side of the chord's normal slope, the
    // second the other way. The curve is not changed.
    static std::pair<CZqCurve, CZqCurve> ShiftBothSides(const CZqCurve &curve, double d);

    // The side lists of the last build: side A left of the curve's direction, side B right.
    const ZqList<CZqPoint> &SideA() const { return m_sideA; }
    const ZqList<CZqPoint> &SideB() const { return m_sideB; }
    int SideFlag() const { return m_nSideFlag; }

private:
    void BuildOffsetPoints(CZqCurve &curve, double d);
    void OffsetLine(const CZqCurve &curve, double d);
    void OffsetPolyline(const CZqCurve &curve, double d);
    void OffsetSpline(CZqCurve &curve, double d);
    void AddSidePoints(const CZqPoint &a, const CZqPoint &b, const CZqPoint &first, const CZqPoint &second);
    static void JoinOffsetSegments(ZqList<CZqPoint> &list);
    CZqCurve ComposeSide(const ZqList<CZqPoint> &points, int style) const;
    CZqOffsetResult PickSide(const CZqPoint &point, int style, int nearFlag);

    ZqList<CZqPoint> m_sideA;
    ZqList<CZqPoint> m_sideB;
    int m_nSideFlag = 0;
};
