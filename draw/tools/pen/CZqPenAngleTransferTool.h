// The angle transfer: with legs A and B crossing and a third curve C left-picked (in that
// order) and the outline box-selected, the outline is cut where an end of C lies on it, every
// outline curve inside the wedge between leg A and C turns about A's crossing end by the angle
// between the legs, two new legs run from C's far end to both copies of the cut point, and leg
// B turns by the same angle; one undo step. The free pen attaches it and passes it no event.
#pragma once

#include "CZqToolObject.h"

class CZqPenAngleTransferTool : public CZqToolObject
{
public:
    static constexpr int kOpMode = 11125;

    int GetOpMode() const override { return kOpMode; }
    // Run, then the base cancel.
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;
    // The operation; 1 when it ran, 0 (nothing changed) when the picks do not allow it.
    int Run();
    double LegAngle() const { return legAngle; }

private:
    // A point of a layer curve by the curve's id and the point's index (-1 the last), read
    // after the steps that move it.
    struct PointRef
    {
        int curveId = -1;
        int index = 0;
    };
    // Where C touches the outline: the touched curve, the segment holding the cut point and
    // whether that point is C's first end.
    struct Touch
    {
        QOELEMENTINFO curve{-1, -1, -1};
        int segment = -1;
        bool atFirst = true;
    };

    CZqCurve *PickedCurve(int i) const;
    bool IsLeftPicked(int id) const;
    RefList OutlineRefs() const;
    CZqPoint Resolve(const PointRef &ref) const;
    Touch FindTouch(const CZqCurve &third) const;
    static int SegmentIndexOf(const CZqCurve &curve, const CZqPoint &pt);
    void FindLegEnds(const CZqCurve &legA, const CZqPoint &crossing);
    void ComputeLegAngle(const CZqCurve &legA, const CZqCurve &legB, const CZqPoint &crossing);
    void SplitTouchedCurve(const Touch &touch, const CZqCurve &third);
    void MarkWedgeCurves(const CZqPoint &otherLegEnd);
    void RotateMarkedCurves();
    void AddLegsAndTurnSecondLeg();

    double legAngle = 0.0;
    PointRef thirdFarEnd;
    PointRef fixedCutPoint;
    PointRef movedCutPoint;
    PointRef legApexEnd;
    PointRef legFarEnd;
    QOELEMENTINFO legB{-1, -1, -1};
};
