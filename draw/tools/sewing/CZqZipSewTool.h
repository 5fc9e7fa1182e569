// The seam walk: the fixed piece's edge curves are picked (clicks, or boxes of one element
// each), right click; the moving piece is box-selected, right click; its edge curves are
// picked, right click; a click on the fixed edge lays the moving piece against it so that
// equal lengths of both edges meet at the marker, turned so that the edges run along each
// other. Dragging along the fixed edge, the bracket keys and Space with a typed offset walk it
// on; Esc or the right button put it back. Alt+K in any tool view splits the lines drawn
// across both pieces into their inner lines and puts the moving piece back (the record the
// layer keeps says where); Alt+[ and Alt+] change the bracket step. Every tool view holds one.
#pragma once

#include "ToolEntry.h"
#include "ZipSewGeometry.h"

#include "CZqEntityRotateTool.h"
#include "CZqGroupMoveTool.h"
#include "CZqInnerLineClipTool.h"
#include "CZqRegionFinder.h"
#include "CZqToolObject.h"
#include "ToolMessage.h"

#include "kernel/CZipSewInfo.h"
#include "kernel/CZqRect.h"

class CZqZipSewTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11185;
    static constexpr int kOneElementMessage = 61645;
    static constexpr COLORREF kMarkerColour = 0xF5EA12;
    enum Stage
    {
        FixedEdge = 0,
        MovingPiece = 1,
        MovingEdge = 2,
        Walking = 3
    };

    CZqZipSewTool();
    ~CZqZipSewTool() override;

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    int PreTranslateMessage(WindowMessage *message) override;

    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleLButtonUp(unsigned flags, CZqPoint point) override;
    void HandleMouseMove(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;

    int GetStage() const { return m_nStage; }
    double GetStep() const { return m_dStep; }
    double GetTrackLength() const { return m_dTrackLength; }
    bool HasMarker() const { return m_bMarker; }
    const CZqPoint &GetMarker() const { return m_ptMarker; }
    const QList<StruZipChainEntry> &FixedChain() const { return m_FixedChain; }
    const QList<StruZipChainEntry> &MovingChain() const { return m_MovingChain; }
    const CZipSewInfo &Record() const { return m_Info; }
    // The walked length as the marker shows it, in the program's length unit.
    QString TrackLengthText() const;

private:
    void Reset();
    void EndWalk();
    void StoreRecord();
    void SetMarker(const CZqPoint &pt);
    void ClearMarker();
    // The pick list, then the drag list, without repeats.
    RefList SelectionList() const;
    void ClearSelectionList();
    const CZqCurve *ChainCurve(const QList<StruZipChainEntry> &chain, int i) const;
    int FindChainIndex(const QList<StruZipChainEntry> &chain, const QOELEMENTINFO &ref) const;
    void AppendChainEntry(QList<StruZipChainEntry> &chain, const QOELEMENTINFO &ref, const CZqPoint &pt);
    // The fixed-chain curve under the point (point moves onto it); -1 when none.
    int FixedChainIndexAt(CZqPoint &point) const;
    void FinishBoxSelect();
    void CheckFixedBoxPick();
    void MatchEdgeKind(const RefList &list, QOELEMENTINFO &ref) const;
    void PickFixedEdge(QOELEMENTINFO ref);
    void PickMovingEdge(QOELEMENTINFO ref);
    void InitWalk();
    void StartWalk(int fixedIndex);
    void CancelWalk();
    void SplitMovingSelection();
    void MoveMovingPiece(const CZqPoint &from, const CZqPoint &to);
    void RotateMovingPiece(const CZqPoint &centre, double degrees);
    int PlaceMovingPiece(double typed);
    int AdvanceMovingOffset(double typed);
    void StepMarker(double d);
    void ApplyTypedOffset();
    void ClearSeamCurves();
    void SetZipSewStates(const RefList &list, int state);
    void RestoreMovingPiece();
    void RecordSeamMarks();
    void DistributeCutLines();
    void DistributeToPiece(int mark, const QList<CZqCurve *> &lines, QList<int> &picked);
    void ReturnMovingPiece();
    // The grain-line angle of the piece (degrees, 0 to 360) and its midpoint; false without one.
    bool GrainLineOf(const CQoGroup *group, double &degrees, CZqPoint &mid) const;

    CZqInnerLineClipTool m_InsertCross;
    CZqRegionFinder m_RegionFinder;
    CZipSewInfo m_Info;
    CZqGroupMoveTool m_GroupMove;
    CZqEntityRotateTool m_Rotate;
    int m_bButtonDown = 0;
    double m_dMovingOffset = 0.0;
    double m_dStep = 0.05;
    double m_dTrackLength = 0.0;
    int m_nSegment = -1;
    QList<StruZipChainEntry> m_FixedChain;
    QList<StruZipChainEntry> m_MovingChain;
    RefList m_MovingElements;
    RefList m_GroupList;
    RefList m_PlainList;
    int m_nStage = FixedEdge;
    int m_nFixedPickCount = 0;
    CZqPoint m_ptDown;
    CZqPoint m_ptMovStart;
    CZqPoint m_ptMovEnd;
    CZqPoint m_ptFixStart;
    bool m_bMarker = false;
    CZqPoint m_ptMarker;
    int m_nCurDir = 0;
    int m_nFirstMovDir = 0;
    int m_bPlaced = 0;
    int m_bWalking = 0;
    int m_bDragging = 0;
    CZqRect m_Box;
};
