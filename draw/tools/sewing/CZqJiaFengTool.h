// The fitting adjustment: the main curves of several pieces are box-selected (right click),
// their seams clicked in chain order (right click): each piece is laid on the one before at the
// picked seams, so the main curves can be reshaped as one line (drag joints and vertices, Ctrl
// click adds a vertex, Shift box or Shift right click removes vertices). The closing right
// click moves the pieces back with their edits as one undo step; every other end puts the
// drawing back as it was before the join. Undo is blocked while the pieces are joined.
#pragma once

#include "SeamJoinGeometry.h"
#include "ToolEntry.h"

#include "CZqToolObject.h"
#include "CrossMarksPicture.h"
#include "ToolMessage.h"

#include "kernel/CZqRect.h"

#include <QByteArray>
#include <QList>

class CZqJiaFengTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11129;
    enum State
    {
        Idle = 0,
        PickingSeams = 1,
        Joined = 2
    };

    CZqJiaFengTool();
    ~CZqJiaFengTool() override;

    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    void HandleRButtonDown(unsigned flags, CZqPoint point) override;
    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleLButtonUp(unsigned flags, CZqPoint point) override;
    void HandleMouseMove(unsigned flags, CZqPoint point) override;

    int GetState() const { return m_nState; }
    const QList<StruJoinPiece> &Pieces() const { return m_Pieces; }
    const QList<StruJoinTransform> &Transforms() const { return m_Transforms; }
    const QList<StruJointPair> &Joints() const { return m_Joints; }
    const QList<CZqCurve> &PreJoinCopies() const { return m_PreJoinCopies; }
    int JunctionIndex() const { return m_nJunction; }
    int JunctionSide() const { return m_nJunctionSide; }

private:
    // The curves of junction j: the moved piece's first seam and main curve, the fixed piece's
    // second seam and main curve; null where one is gone.
    struct JunctionCurves
    {
        const CZqCurve *movedSeam, *movedMain, *fixedSeam, *fixedMain;
    };
    JunctionCurves CurvesOfJunction(int j) const;
    void Reset();
    // Aligns the pieces in chain order; false when a seam does not meet its main curve at an end.
    bool AlignPieces();
    void BuildJointPairs();
    // Moves the pieces back and gives each involved curve its look from before the join.
    void RestorePieces();
    QOELEMENTINFO FindCurveAt(const CZqPoint &point) const;
    // The involved curves: per piece its main curve, first seam, second seam, as it has them.
    QList<QOELEMENTINFO> InvolvedCurves() const;
    QList<QOELEMENTINFO> InvolvedCurves(const StruJoinPiece &piece) const;
    bool AllInvolvedAreCurves() const;
    void StartJoin();
    // Puts every involved curve back as it was before the join and lifts the undo block; the
    // drawing counts as unchanged when it is exactly as it was.
    void CancelJoin();
    void FinishJoin();
    void EndGesture();
    void DragAt(const CZqPoint &point);
    // Copies colour, pen style and states (and with geometry, the vertices) from the pre-join copy.
    void RestoreLook(CZqCurve &curve, const CZqCurve &copy, bool geometry);
    const CZqCurve *PreJoinCopyOf(const QOELEMENTINFO &info) const;

    int m_nState = Idle;
    int m_nClicksAccounted = 0;
    QList<CZqPoint> m_SeamClicks;
    QList<StruJoinPiece> m_Pieces;
    QList<StruJointPair> m_Joints;
    QList<StruJoinTransform> m_Transforms;
    QList<CZqCurve> m_PreJoinCopies;
    QByteArray m_PreJoinBytes;
    bool m_bPreJoinSnapshotCurrent = false;
    int m_bButton = 0;
    int m_bCtrl = 0;
    int m_bShift = 0;
    QOELEMENTINFO m_Picked = GetInfoBy3Val(-1, -1, -1);
    int m_nJunction = -1;
    int m_nJunctionSide = 0;
    CZqRect m_RubberRect;
    // The crosses on every vertex of the involved curves.
    CrossMarksPicture m_Crosses;
};
