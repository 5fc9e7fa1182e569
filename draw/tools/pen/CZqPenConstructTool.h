// The free pen's two-point constructions. A click sets the first point (clicks before space
// move it), space switches the gesture to two-point mode and makes the tool current, a second
// click sets the second point and shows the menu "两点模式"; the main frame's command picks the
// construction and sets up the input bar, the mouse previews it and the third click adds it to
// the drawing, one undo step: an arc, a diameter circle, a double compass corner, a
// perpendicular, rays dividing an angle, or dividing marks along a line or a curve.
#pragma once

#include "CZqCornerDartTool.h"
#include "CZqToolObject.h"
#include "DivideGeometry.h"
#include "ToolMessage.h"

#include "kernel/CZqArcCircle.h"
#include "kernel/CZqPoint.h"

class CZqPenConstructTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    static constexpr int kOpMode = 11095;
    static constexpr int kMenuNumber = 610;
    static constexpr int kArcCommand = 33045;
    static constexpr int kCircleCommand = 33046;
    static constexpr int kCompassCommand = 33047;
    static constexpr int kPerpendicularCommand = 33049;
    static constexpr int kBisectorCommand = 33050;
    static constexpr int kDividingCommand = 33051;

    enum ConstructMode
    {
        NoConstruct = 0,
        Arc = 1,
        DiameterCircle = 2,
        DoubleCompass = 3,
        Perpendicular = 4,
        AngleDivision = 5,
        DividingPoints = 6
    };
    // The construction a menu command picks; NoConstruct for another command.
    static int ModeOfCommand(int command);

    CZqPenConstructTool();
    ~CZqPenConstructTool() override;

    int GetOpMode() const override { return kOpMode; }
    void Draw(QPainter *painter) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    // The free pen's row calls the three handlers below as the tool's own, with the snapped
    // point in layer units.
    void OnLButtonDown(unsigned flags, CZqPoint point);
    void OnMouseMove(unsigned flags, CZqPoint point);
    void OnRButtonDown(unsigned flags, CZqPoint point);

    int GetMode() const { return m_nMode; }
    bool IsTwoPointMode() const { return m_bTwoPointMode != 0; }
    bool IsStarted() const { return m_bStarted != 0; }
    const CZqPoint &FirstPoint() const { return m_ptFirst; }
    const CZqPoint &SecondPoint() const { return m_ptSecond; }
    // The curves the dividing preview draws for the mouse point: bridges and the bridge arcs as
    // curves (for the tests and the picture).
    QList<CZqCurve> DividePreviewCurves();
    // The corner dart tool the frame's dart pane drives.
    CZqCornerDartTool &CornerDart() { return m_cornerDart; }

private:
    void HandleLButtonDown(unsigned flags, CZqPoint point) override { OnLButtonDown(flags, point); }
    void HandleMouseMove(unsigned flags, CZqPoint point) override { OnMouseMove(flags, point); }
    void HandleRButtonDown(unsigned flags, CZqPoint point) override { OnRButtonDown(flags, point); }
    void Reset();
    // The main frame's pending construction becomes the tool's mode.
    void TakePendingMode();
    void TakeSecondPoint(const CZqPoint &point);
    void Execute(const CZqPoint &point);
    void FinishConstruction();
    // The construction ended or was cancelled: the input bar hides and the mode's hint goes.
    void EndInput();

    void BuildArc();
    void BuildDiameterCircle(double radius);
    void BuildDoubleCompass(double r1, double r2);
    void BuildPerpendicular();
    void BuildAngleDivision();
    void DivideCurve(int parts);
    void DivideSegment(int count);
    void AddAidCurve(CZqCurve curve);
    void AddAidArc(CZqArcCircle arc);
    void AddTypedLine(CZqCurve curve, int field);
    // The pick of the dividing construction for the current points.
    DivideGeometry::DividePick PickDivided();
    int DividingMethod();

    void DrawArcPreview(QPainter *painter);
    void DrawCompassPreview(QPainter *painter);
    void DrawPerpendicularPreview(QPainter *painter);
    void DrawAngleDivisionPreview(QPainter *painter);
    void DrawDividePreview(QPainter *painter);
    void DrawBaseText(QPainter *painter, const CZqPoint &at, const QString &text) const;

    int m_bStarted = 0;
    int m_bSecondTaken = 0;
    int m_bExecuting = 0;
    int m_bTwoPointMode = 0;
    int m_nMode = NoConstruct;
    int m_nDivideMethod = 0;
    int m_nCandidate = 0;
    int m_bTSquare = 0;
    int m_bShiftToggle = 0;
    CZqPoint m_ptFirst;
    CZqPoint m_ptSecond;
    CZqPoint m_ptCurrent;
    // Made and destroyed with this tool; nothing hands it a seam yet (its pane drives it, and
    // the frame's "角省" waits for a seam).
    CZqCornerDartTool m_cornerDart;
};
