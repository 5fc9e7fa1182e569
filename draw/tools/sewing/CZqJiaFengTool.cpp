#include "CZqJiaFengTool.h"

#include "KeyCodes.h"
#include "LocalCurveEdit.h"
#include "kernel/CStorageFormat.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqCurveVertexEdits.h"
#include "kernel/ZqPointGeometry.h"

namespace {

constexpr COLORREF kEvenPieceColour = 0xF020A0;
constexpr COLORREF kOddPieceColour = 0x507FFF;
constexpr int kJoinedPenStyle = 3;
constexpr double kPickTolerance = 2.0;
constexpr double kJointPressTolerance = 2.0;
constexpr double kDragTolerance = 5.0;
constexpr double kAddTolerance = 3.0;
constexpr double kDeleteTolerance = 6.0;

bool IsRef(const QOELEMENTINFO &info)
{
    return info.id >= 0 && info.kind >= 0;
}

} // namespace

CZqJiaFengTool::CZqJiaFengTool() : m_RubberRect(0, 1.0, 0)
{
    Reset();
}

CZqJiaFengTool::~CZqJiaFengTool()
{
    // A view closed while the pieces are joined puts them back as they were before the join.
    if (m_nState == Joined && m_pLayer) {
        CancelJoin();
        m_pLayer->OnClsState(0);
    }
    Reset();
    if (m_pLayer)
        m_pLayer->SetReDoState(0);
}

void CZqJiaFengTool::Reset()
{
    m_nState = Idle;
    m_nClicksAccounted = 0;
    m_bButton = m_bCtrl = m_bShift = 0;
    m_Picked = GetInfoBy3Val(-1, -1, -1);
    m_nJunction = -1;
    m_SeamClicks.clear();
    m_Pieces.clear();
    m_Joints.clear();
    m_Transforms.clear();
    m_PreJoinCopies.clear();
    m_PreJoinBytes.clear();
    m_bPreJoinSnapshotCurrent = false;
    m_RubberRect.Clear();
    m_RubberRect.SetPenStyle(2);
    m_RubberRect.SetColor(0xFF00FF);
    m_Crosses.Reset();
}

QList<QOELEMENTINFO> CZqJiaFengTool::InvolvedCurves(const StruJoinPiece &piece) const
{
    QList<QOELEMENTINFO> refs{piece.main};
    if (piece.first.IsSet())
        refs << piece.first.seam;
    if (piece.second.IsSet())
        refs << piece.second.seam;
    return refs;
}

QList<QOELEMENTINFO> CZqJiaFengTool::InvolvedCurves() const
{
    QList<QOELEMENTINFO> refs;
    for (const StruJoinPiece &piece : m_Pieces)
        refs << InvolvedCurves(piece);
    return refs;
}

bool CZqJiaFengTool::AllInvolvedAreCurves() const
{
    for (const QOELEMENTINFO &info : InvolvedCurves())
        if (!GetCurve(info.id, info.kind, info.sub))
            return false;
    return true;
}

const CZqCurve *CZqJiaFengTool::PreJoinCopyOf(const QOELEMENTINFO &info) const
{
    for (const CZqCurve &copy : m_PreJoinCopies)
        if (copy.GetID() == info.id)
            return &copy;
    return nullptr;
}

void CZqJiaFengTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == static_cast<unsigned>(VK_SHIFT)) {
        m_bShift = 1;
    } else if (key == static_cast<unsigned>(VK_CONTROL)) {
        m_bCtrl = 1;
    } else if (key == static_cast<unsigned>(VK_ESCAPE) && m_nState != Joined && m_pLayer) {
        Reset();
        m_pLayer->OnClsState(0);
        SetOpMode(-1);
        Refresh();
    }
}

void CZqJiaFengTool::EndGesture()
{
    Reset();
    m_pLayer->OnClsState(0);
    SetOpMode(-1);
    Refresh();
}

void CZqJiaFengTool::HandleRButtonDown(unsigned, CZqPoint point)
{
    if (!m_pLayer)
        return;
    const int b = m_pLayer->GetDragInfoApt().size();
    const int c = m_pLayer->GetLInfoApt().size();
    if (m_nState == Idle && b >= 2 && c == 0) {
        m_nState = PickingSeams;
        for (const QOELEMENTINFO &info : m_pLayer->GetDragInfoApt()) {
            StruJoinPiece piece;
            piece.main = info;
            m_Pieces << piece;
        }
        return;
    }
    if (m_nState == PickingSeams && b >= 2 && c >= 2 && c == 2 * b - 2) {
        StartJoin();
        return;
    }
    if (m_nState == Joined) {
        m_Picked = FindCurveAt(point);
        if (!m_bShift) {
            FinishJoin();
        } else if (IsRef(m_Picked)) {
            if (CZqCurve *curve = GetCurve(m_Picked.id, m_Picked.kind, m_Picked.sub))
                curve->DeletePoint(point, kDeleteTolerance);
            m_bShift = 0;
            Refresh();
        }
        return;
    }
    EndGesture();
}

void CZqJiaFengTool::StartJoin()
{
    const RefList picks = m_pLayer->GetLInfoApt();
    const int b = m_pLayer->GetDragInfoApt().size();
    // The seam picks must pair with recorded clicks, one each, and every reference must be a curve.
    if (m_Pieces.size() != b || m_SeamClicks.size() != picks.size()) {
        EndGesture();
        return;
    }
    int k = 0;
    for (int i = 0; i < m_Pieces.size(); ++i) {
        if (i > 0) {
            m_Pieces[i].first = StruSeamPick{picks.at(k), m_SeamClicks.at(k)};
            ++k;
        }
        if (i + 1 < m_Pieces.size()) {
            m_Pieces[i].second = StruSeamPick{picks.at(k), m_SeamClicks.at(k)};
            ++k;
        }
    }
    if (!AllInvolvedAreCurves()) {
        EndGesture();
        return;
    }
    m_pLayer->SetReDoState(CStorageFormat::kReDoBlocked);
    m_nState = Joined;
    SetOpMode(kOpMode);
    // The selection is emptied, so that no key of the selection tool acts on held curves.
    m_pLayer->OnClsState(0);
    m_bPreJoinSnapshotCurrent = m_pLayer->IsSnapshotCurrent();
    m_PreJoinBytes = m_pLayer->ToQodBytes();
    for (int i = 0; i < m_Pieces.size(); ++i) {
        for (const QOELEMENTINFO &info : InvolvedCurves(m_Pieces[i])) {
            CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
            m_PreJoinCopies << *curve;
            curve->SetColor(i % 2 == 0 ? kEvenPieceColour : kOddPieceColour);
            curve->SetPenStyle(kJoinedPenStyle);
        }
    }
    if (!AlignPieces()) {
        CancelJoin();
        EndGesture();
        return;
    }
    Refresh();
}

CZqJiaFengTool::JunctionCurves CZqJiaFengTool::CurvesOfJunction(int j) const
{
    const StruJoinPiece &moved = m_Pieces[j];
    const StruJoinPiece &fixed = m_Pieces[j - 1];
    const auto curve = [this](const QOELEMENTINFO &info) { return GetCurve(info.id, info.kind, info.sub); };
    return {curve(moved.first.seam), curve(moved.main), curve(fixed.second.seam), curve(fixed.main)};
}

bool CZqJiaFengTool::AlignPieces()
{
    m_Transforms.clear();
    for (int j = 1; j < m_Pieces.size(); ++j) {
        StruJoinPiece &moved = m_Pieces[j];
        const JunctionCurves c = CurvesOfJunction(j);
        if (!c.movedSeam || !c.movedMain || !c.fixedSeam || !c.fixedMain ||
            !SeamTouchesMain(*c.movedSeam, *c.movedMain) || !SeamTouchesMain(*c.fixedSeam, *c.fixedMain))
            return false;
        const StruJoinTransform t =
            MakeJoinTransform(*c.movedSeam, moved.first.click, *c.fixedSeam, m_Pieces[j - 1].second.click);
        m_Transforms << t;
        for (const QOELEMENTINFO &info : InvolvedCurves(moved))
            ApplyJoin(t, *GetCurve(info.id, info.kind, info.sub));
        ApplyJoin(t, moved.first.click);
        if (moved.second.IsSet())
            ApplyJoin(t, moved.second.click);
    }
    return true;
}

void CZqJiaFengTool::BuildJointPairs()
{
    m_Joints.clear();
    for (int j = 1; j < m_Pieces.size(); ++j) {
        const JunctionCurves c = CurvesOfJunction(j);
        StruJointPair pair;
        if (c.movedSeam && c.movedMain)
            pair.current = FindJoint(*c.movedSeam, *c.movedMain);
        if (c.fixedSeam && c.fixedMain)
            pair.previous = FindJoint(*c.fixedSeam, *c.fixedMain);
        m_Joints << pair;
    }
}

void CZqJiaFengTool::RestoreLook(CZqCurve &curve, const CZqCurve &copy, bool geometry)
{
    if (geometry)
        curve.m_ptArray = copy.m_ptArray;
    curve.SetColor(copy.GetColor());
    curve.SetPenStyle(copy.GetPenStyle());
    for (int s = 0; s < CZqBase::StateCount; ++s)
        curve.SetState(static_cast<CZqBase::State>(s), copy.GetState(static_cast<CZqBase::State>(s)));
    curve.MarkChanged();
}

void CZqJiaFengTool::RestorePieces()
{
    for (int j = 1; j < m_Pieces.size() && j - 1 < m_Transforms.size(); ++j)
        for (const QOELEMENTINFO &info : InvolvedCurves(m_Pieces[j]))
            if (CZqCurve *curve = GetCurve(info.id, info.kind, info.sub))
                UndoJoin(m_Transforms[j - 1], *curve);
    for (const QOELEMENTINFO &info : InvolvedCurves()) {
        CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
        const CZqCurve *copy = PreJoinCopyOf(info);
        if (curve && copy)
            RestoreLook(*curve, *copy, false);
    }
}

void CZqJiaFengTool::CancelJoin()
{
    for (const QOELEMENTINFO &info : InvolvedCurves()) {
        CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
        const CZqCurve *copy = PreJoinCopyOf(info);
        if (curve && copy)
            RestoreLook(*curve, *copy, true);
    }
    m_pLayer->SetReDoState(0);
    if (m_bPreJoinSnapshotCurrent)
        m_pLayer->AcceptRestored(m_PreJoinBytes);
}

void CZqJiaFengTool::FinishJoin()
{
    RestorePieces();
    Reset();
    m_pLayer->OnClsState(0);
    m_pLayer->SetReDoState(0);
    CommitEdit();
    SetOpMode(-1);
    Refresh();
}

QOELEMENTINFO CZqJiaFengTool::FindCurveAt(const CZqPoint &point) const
{
    QOELEMENTINFO found = GetInfoBy3Val(-1, -1, -1);
    for (const QOELEMENTINFO &info : InvolvedCurves()) {
        const CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
        if (curve && IsPtOnCurve(point, curve, kPickTolerance))
            found = info;
    }
    return found;
}

void CZqJiaFengTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    if (m_nState != Joined || !m_pLayer)
        return;
    m_Picked = FindCurveAt(point);
    m_nJunction = -1;
    BuildJointPairs();
    for (int j = 0; j < m_Joints.size(); ++j) {
        const bool p = Is2PtEqual(m_Joints[j].previous, point, kJointPressTolerance) != 0;
        const bool q = Is2PtEqual(m_Joints[j].current, point, kJointPressTolerance) != 0;
        if (p || q) {
            m_nJunction = j;
            m_nJunctionSide = p && q ? 2 : (q ? 1 : 0);
            break;
        }
    }
    m_bButton = 1;
    if (m_bCtrl && IsRef(m_Picked)) {
        if (CZqCurve *curve = GetCurve(m_Picked.id, m_Picked.kind, m_Picked.sub))
            curve->AddPoint(point, kAddTolerance);
    }
    if (m_bShift) {
        m_RubberRect.SetStartPt(point);
        m_RubberRect.SetEndPt(point);
    }
}

void CZqJiaFengTool::DragAt(const CZqPoint &point)
{
    QList<QOELEMENTINFO> dragged;
    if (m_nJunction >= 0 && m_nJunction + 1 < m_Pieces.size()) {
        const StruJoinPiece &fixed = m_Pieces[m_nJunction];
        const StruJoinPiece &moved = m_Pieces[m_nJunction + 1];
        if (m_nJunctionSide != 1)
            dragged << fixed.main << fixed.second.seam;
        if (m_nJunctionSide != 0)
            dragged << moved.main << moved.first.seam;
    } else {
        dragged << m_Picked;
    }
    QList<CZqCurve *> curves;
    for (const QOELEMENTINFO &info : dragged)
        curves << GetCurve(info.id, info.kind, info.sub);
    // The step moves a vertex of each of those curves: the view draws only about them afresh.
    LocalCurveEdit edit(GetView(), curves);
    for (CZqCurve *curve : curves)
        if (curve)
            curve->MouseDrag(point, kDragTolerance);
}

void CZqJiaFengTool::HandleMouseMove(unsigned, CZqPoint point)
{
    if (m_nState != Joined || !m_pLayer)
        return;
    if (m_bButton && IsRef(m_Picked) && !m_bShift) {
        DragAt(point);
        Refresh();
    } else if (m_bShift && m_bButton) {
        m_RubberRect.SetEndPt(point);
        Refresh();
    }
}

void CZqJiaFengTool::HandleLButtonUp(unsigned, CZqPoint point)
{
    if (!m_pLayer)
        return;
    const int picks = m_pLayer->GetLInfoApt().size();
    if (m_nState == PickingSeams && picks == m_nClicksAccounted + 1) {
        m_SeamClicks << point;
        m_nClicksAccounted = picks;
    }
    m_bButton = 0;
    m_bCtrl = 0;
    m_Picked = GetInfoBy3Val(-1, -1, -1);
    if (m_nState == Joined && m_bShift) {
        if (m_RubberRect.IsComplete())
            for (const QOELEMENTINFO &info : InvolvedCurves())
                if (CZqCurve *curve = GetCurve(info.id, info.kind, info.sub))
                    DeleteInnerNodes(*curve, m_RubberRect);
        m_RubberRect.Clear();
        m_bShift = 0;
        Refresh();
    }
}

void CZqJiaFengTool::Draw(QPainter *painter)
{
    if (m_nState != Joined || !painter)
        return;
    for (CZqCurve &copy : m_PreJoinCopies)
        copy.Draw(painter, 1.0, ZQRECT());
    QList<const QList<CZqPoint> *> vertices;
    for (const QOELEMENTINFO &info : InvolvedCurves())
        if (const CZqCurve *curve = GetCurve(info.id, info.kind, info.sub))
            vertices << &curve->m_ptArray;
    m_Crosses.Draw(painter, vertices, 0x00FF00, 0xFFFF00, 1.6);
    if (m_RubberRect.IsComplete())
        m_RubberRect.Draw(painter, 1.0, ZQRECT());
}

ToolEntry CZqJiaFengTool::PressEntry()
{
    return {.row = {3, "CZqJiaFengView", "拟合调整", ToolRow::PenFailed},
            .currentCommand = 14,
            .cells = {{.entry = -1, .label = "拟合调整", .inputBar = 13, .commands = {32938}}},
            .paneCommands = {{.command = 33006, .inputSetup = 13}}};
}
