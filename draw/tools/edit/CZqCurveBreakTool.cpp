/*
 * Cuts layer curves either at one place, on a right click, or where a reference curve crosses
 * them, on Ctrl. The drag list holds the curves to cut and the pick list the reference. Each route
 * rewrites the selected curve in place with one part and adds the rest as copies that inherit its
 * attributes. Pieces from crossings gather in a member list and reach the layer after the last
 * curve is cut. The key and mouse handlers commit the edit and leave the mode; the cutting methods
 * do neither.
 */
#include "CZqCurveBreakTool.h"

#include "CQoViewHost.h"
#include "EditTexts.h"
#include "KeyCodes.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqNotches.h"
#include "kernel/ZqPointGeometry.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/MessageBoxTypes.h"

namespace {

constexpr unsigned BreakKeyControl = 17;
constexpr unsigned BreakKeyEscape = 27;
constexpr unsigned BreakKeyDelete = 46;
// Bits of the line mode. A right click refuses a curve that has either one, while the Ctrl route
// does cut a net edge line.
constexpr int NetEdgeLine = 0x4000;
constexpr int PlacementLine = 0x1000000;
constexpr int UnbreakableMessage = 61725;

void SetPoints(CZqCurve &curve, const ZqList<CZqPoint> &points)
{
    curve.m_ptArray = points;
    curve.MarkChanged();
}

} // namespace

CZqCurveBreakTool::CZqCurveBreakTool()
{
    Reset();
}

CZqCurveBreakTool::~CZqCurveBreakTool()
{
    Reset();
    m_notchQueue.clear();
}

int CZqCurveBreakTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

// The notch queue is left alone here: BreakAtPoint empties it before filling it, and the
// destructor clears it at the end.
void CZqCurveBreakTool::Reset()
{
    m_crossings.clear();
    m_pieces.clear();
}

// Ctrl needs one reference and at least one selected curve, a right click exactly one selected
// curve and no reference. Only the counts are tested; the cutting methods check the kinds.
bool CZqCurveBreakTool::IsReady() const
{
    if (!m_pDragInfo || !m_pLInfo)
        return false;
    const int picks = m_pLInfo->GetSize();
    const int selected = m_pDragInfo->GetSize();
    return (picks == 1 && selected >= 1) || (picks == 0 && selected == 1);
}

void CZqCurveBreakTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (!m_pLayer)
        return;
    if (IsReady())
        SetOpMode(kOpMode);
    if (!IsCurrent()) {
        ClearSelection();
        return;
    }
    if (key == BreakKeyControl) {
        HandleCtrlKey();
    } else if (key == BreakKeyEscape) {
        ClearSelection();
    } else if (key == BreakKeyDelete) {
        m_pLayer->OnDeleteObjects();
        CommitEdit();
        SetOpMode(-1);
    }
}

void CZqCurveBreakTool::HandleCtrlKey()
{
    if (!m_pLayer || m_pDragInfo->isEmpty() || m_pLInfo->GetSize() != 1)
        return;
    BreakSelectionAtCrossings();
    m_pLayer->OnClsState(0);
    CommitEdit();
    SetOpMode(-1);
}

void CZqCurveBreakTool::BreakSelectionAtCrossings()
{
    if (m_pDragInfo->isEmpty() || m_pLInfo->GetSize() != 1 || m_pLInfo->first().kind != ZQ_KIND_CURVE) {
        m_pLayer->OnClsState(0);
        return;
    }
    // Starts from an empty list, since BreakByCurve only appends to it.
    m_pieces.clear();
    const QOELEMENTINFO pick = m_pLInfo->first();
    const CZqCurve *picked = GetCurve(pick.id, pick.kind, pick.sub);
    if (!picked)
        return;
    // Both are copies because the loop rewrites curves in the layer: if the reference is itself
    // selected, its points would change under the later cuts.
    const CZqCurve reference = *picked;
    const RefList selection = *m_pDragInfo;
    for (const QOELEMENTINFO &entry : selection) {
        const CZqCurve *curve =
            entry.kind == ZQ_KIND_CURVE ? GetCurve(entry.id, entry.kind, entry.sub) : nullptr;
        if (curve && curve->m_link.copyLinks.isEmpty())
            BreakByCurve(entry, reference);
    }
    for (const CZqCurve &piece : m_pieces)
        m_pLayer->AddCurve(piece);
    m_pieces.clear();
}

void CZqCurveBreakTool::BreakByCurve(const QOELEMENTINFO &entry, const CZqCurve &reference)
{
    m_crossings.clear();
    CZqCurve *curve = GetCurve(entry.id, ZQ_KIND_CURVE, entry.sub);
    if (!curve)
        return;
    if (curve->GetPtSize() > 2 && curve->GetCurStyle() == 2)
        curve->NewInsertPt(20, 3, 30.0, 0);
    QList<PT_ON_CURVE_INFO> onCurve;
    QList<PT_ON_CURVE_INFO> onReference;
    Get2CurveCrossPt(curve, &reference, onCurve, onReference, 1.0);
    for (PT_ON_CURVE_INFO &cross : onCurve) {
        cross.pt.SetZ(0.0);
        m_crossings.append({cross.pt, cross.seg});
    }
    const CrossingBreak cut = BreakAtCrossings(curve->m_ptArray, onCurve);
    if (!cut.cut)
        return;
    // Taken before the curve loses its points, as the pattern for each piece. ReleaseNetEdge sets
    // the new mark, mode and colour on this copy only, so the part left in the layer keeps its
    // own.
    CZqCurve work = *curve;
    ReleaseNetEdge(entry, &work);
    // A part of a circle or ellipse is no longer one, so both flags go from the remainder and from
    // the pattern.
    if (curve->GetPtSize() > 2) {
        for (CZqCurve *changed : {curve, &work}) {
            changed->SetIsCircle(0);
            changed->SetIsEllipse(0);
        }
    }
    for (const ZqList<CZqPoint> &points : cut.pieces) {
        CZqCurve piece = work;
        SetPoints(piece, points);
        m_pieces.append(piece);
    }
    SetPoints(*curve, cut.rest);
}

void CZqCurveBreakTool::ReleaseNetEdge(const QOELEMENTINFO &entry, CZqCurve *work)
{
    CZqCurve *curve = GetCurve(entry.id, ZQ_KIND_CURVE, entry.sub);
    if (!curve || !(curve->GetLineMode() & NetEdgeLine))
        return;
    AddAdjustLine(curve, GetInfoBy3Val(curve->GetID(), ZQ_KIND_CURVE, 0));
    work->SetSameCpMark(-1);
    work->SetLineMode(1, 1);
    work->SetColor(0xFFFFFF);
}

void CZqCurveBreakTool::HandleRButtonDown(unsigned, CZqPoint point)
{
    if (!m_pLayer)
        return;
    QOELEMENTINFO info;
    CZqCurve *curve = SingleSelectedCurve(&info);
    if (!curve)
        return;
    if (curve->GetLineMode() & (NetEdgeLine | PlacementLine)) {
        EditToolMessageBox(UnbreakableMessage, MB_OK);
        m_pLayer->OnClsState(0);
        return;
    }
    const double distance = GetInputValue(1);
    if (distance > 0.0)
        BreakAtDistance(distance);
    else
        BreakAtPoint(point);
    m_pLayer->OnClsState(0);
    CommitEdit();
    SetOpMode(-1);
}

CZqCurve *CZqCurveBreakTool::SingleSelectedCurve(QOELEMENTINFO *info)
{
    if (m_pDragInfo->GetSize() != 1 || m_pDragInfo->first().kind != ZQ_KIND_CURVE) {
        m_pLayer->OnClsState(0);
        return nullptr;
    }
    *info = m_pDragInfo->first();
    CZqCurve *curve = GetCurve(info->id, info->kind, info->sub);
    if (!curve)
        m_pLayer->OnClsState(0);
    return curve;
}

void CZqCurveBreakTool::BreakAtPoint(const CZqPoint &point)
{
    QOELEMENTINFO info;
    CZqCurve *curve = SingleSelectedCurve(&info);
    if (!curve)
        return;
    // The click has to lie within 3.0 of the curve but not within 2.0 of either end, which keeps
    // out very short parts.
    if (curve->GetPtSize() < 2 || !IsPtOnCurve(point, curve, 3.0) ||
        Is2PtEqual(point, curve->m_ptArray.first(), 2.0) || Is2PtEqual(point, curve->m_ptArray.last(), 2.0) ||
        curve->GetDaoKouState()) {
        m_pLayer->OnClsState(0);
        return;
    }
    CZqPoint at = point;
    at.SetZ(0.0);
    curve->SetIsCircle(0);
    curve->SetIsEllipse(0);
    double along = GetCurvePartLength(curve, curve->m_ptArray.first(), at, -1.0);
    RefList notches;
    // The notches are gathered and taken off while the curve is still whole, because their places
    // are measured along the full curve.
    AfxGetDKInfoByCurve(*curve, *m_pLayer, notches);
    QList<CZqCurve> removed;
    m_notchQueue.clear();
    AfxDeleteDKOnCurve(*curve, at, notches, removed, *m_pLayer, m_notchQueue);
    CZqCurve piece = *curve;
    // The piece is a copy and would otherwise claim the links and notch ids of the remaining
    // curve.
    piece.m_link.copyLinks.RemoveAll();
    piece.m_notch.notchIds.RemoveAll();
    if (curve->GetPtSize() == 2) {
        // The piece needs the old end point, so it is built before the cut overwrites that point
        // below.
        SetPoints(piece, ZqList<CZqPoint>{at, curve->m_ptArray.last()});
        piece.SetModState(1);
        curve->m_ptArray.last() = at;
        curve->MarkChanged();
    } else {
        curve->NewInsertPt(18, 3, 30.0, 0);
        // The inserted points can change the measured length, so the cut position is taken again
        // before it selects the segment and shifts the notches.
        along = GetCurvePartLength(curve, curve->m_ptArray.first(), at, -1.0);
        PT_ON_CURVE_INFO record;
        GetCurvePartPoint(curve, along, record);
        const int s = record.seg;
        if (s < 0 || s >= curve->GetPtSize() - 1) {
            m_pLayer->OnClsState(0);
            return;
        }
        ZqList<CZqPoint> after{at};
        ZqList<CZqPoint> before;
        // The cut is in both lists, so the two parts meet. With six points and s = 2 the curve
        // becomes P0 P1 P2 cut and the piece becomes cut P3 P4 P5. The range test above leaves at
        // least one old point on each side.
        for (int i = 0; i < curve->GetPtSize(); ++i)
            (i <= s ? before : after).append(curve->m_ptArray.at(i));
        before.append(at);
        SetPoints(piece, after);
        SetPoints(*curve, before);
        for (CZqCurve *thinned : {curve, &piece})
            thinned->DeleteCurvePtNFixLen(0.05, 10, 0.002);
    }
    m_pLayer->AddCurve(piece);
    // Must follow AddCurve directly, since the last curve's info is taken as the new piece. The
    // old notches are deleted after their replacements are made.
    MoveNotchesToPiece(GetLastCurveInfo(), removed, along);
    for (const QOELEMENTINFO &gone : m_notchQueue)
        m_pLayer->Delete(gone.id, gone.kind);
    m_notchQueue.clear();
}

void CZqCurveBreakTool::MoveNotchesToPiece(const QOELEMENTINFO &piece, const QList<CZqCurve> &removed,
                                           double offset)
{
    const CQoViewHost &host = Host();
    // The setting is a half length; an unset one keeps the moved notch's own length.
    bool set = false;
    const double halfLength = host.NotchLength().trimmed().toDouble(&set);
    const int colour = host.NotchLineProperty();
    for (const CZqCurve &notch : removed) {
        if (notch.GetPtSize() != 2)
            continue;
        const CZqPoint &a = notch.m_ptArray.first();
        const CZqPoint &b = notch.m_ptArray.last();
        const double length = set && halfLength > 0.0 ? 2.0 * halfLength : GetDistanceP2P(a, b);
        // Subtracting the cut's distance turns a position on the old curve into one on the piece:
        // a notch at 120 with a cut at 80 lands at 40. The slope of the old notch is kept.
        const QOELEMENTINFO made =
            AfxDoDaoKouOnCur(*m_pLayer, piece, notch.m_notch.posOnHost - offset, GetK(a, b), length, 0);
        if (CZqCurve *madeNotch = made.id >= 0 ? GetCurve(made.id, made.kind, made.sub) : nullptr)
            madeNotch->SetColor(colour >= 0 ? COLORREF(colour) : notch.GetColor());
    }
}

void CZqCurveBreakTool::BreakAtDistance(double distance)
{
    if (m_pDragInfo->isEmpty() || m_pDragInfo->first().kind != ZQ_KIND_CURVE) {
        m_pLayer->OnClsState(0);
        return;
    }
    const QOELEMENTINFO info = m_pDragInfo->first();
    CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
    if (!curve || curve->GetPtSize() < 2)
        return;
    const double length = GetCurveLength(curve);
    const CZqPoint picked = curve->GetSelPosPt();
    if (picked.IsInfPt() || length < distance) {
        m_pLayer->OnClsState(0);
        return;
    }
    // A cut at an end would leave a piece without length.
    if (length - distance < 1e-9)
        return;
    if (curve->GetPtSize() > 2)
        curve->NewInsertPt(35, 3, 30.0, 1);
    // On a curve 100 long with 30 typed, the cut falls at 30 when the curve was picked near its
    // first point and at 70 when picked near its last. Equal distances count as the last.
    const bool fromFirst =
        GetDistanceP2P(picked, curve->m_ptArray.first()) < GetDistanceP2P(picked, curve->m_ptArray.last());
    PT_ON_CURVE_INFO record;
    CZqPoint cut = GetCurvePartPoint(curve, fromFirst ? distance : length - distance, record);
    cut.SetZ(0.0);
    curve->SetIsCircle(0);
    curve->SetIsEllipse(0);
    CZqCurve piece = *curve;
    piece.m_link.copyLinks.RemoveAll();
    piece.m_notch.notchIds.RemoveAll();
    if (curve->GetPtSize() == 2) {
        // With two points the layer's curve keeps the first part; with more, the branch below
        // leaves it the part after the cut and gives the piece the first part.
        SetPoints(piece, ZqList<CZqPoint>{cut, curve->m_ptArray.last()});
        curve->m_ptArray.last() = cut;
        curve->MarkChanged();
    } else {
        const int s = qBound(0, record.seg, curve->GetPtSize() - 1);
        ZqList<CZqPoint> before;
        ZqList<CZqPoint> after{cut};
        for (int i = 0; i < curve->GetPtSize(); ++i)
            (i <= s ? before : after).append(curve->m_ptArray.at(i));
        before.append(cut);
        SetPoints(piece, before);
        SetPoints(*curve, after);
    }
    m_pLayer->AddCurve(piece);
}

void CZqCurveBreakTool::ClearSelection()
{
    m_pLayer->OnClsState(0);
    SetOpMode(-1);
}

ToolEntry CZqCurveBreakTool::PressEntry()
{
    return {.row = {31, "CZqCurveBreakView", "线打断", ToolRow::PenFailed},
            .currentCommand = 33141,
            .cells = {{.entry = 14,
                       .row = 4,
                       .column = 1,
                       .textId = 61889,
                       .label = "线打断",
                       .pictures = {724, 723, 725, 722, 726},
                       .inputBar = 13,
                       .commands = {32948, 33082, 33141}}},
            .names = {{33141, "线打断", true}}};
}
