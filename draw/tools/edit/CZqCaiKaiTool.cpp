/*
 * Splits the selected elements along a picked line and shifts what lies on the side where the drag
 * began. Right clicks set m_bRegion and m_bCutLine, and a press is ignored until both are set. The
 * press fills m_entries through PrepareCut; BuildPreview and ApplyCut both work from those
 * entries, so the release follows the sorting that the drag showed. At the release ApplyCut has to
 * come before MoveElements, because it fills the lists that are moved. PrepareCut only appends, so
 * each gesture relies on ClearGesture having emptied the lists at the end of the one before.
 */
#include "CZqCaiKaiTool.h"

#include "BreakGeometry.h"
#include "CQoViewHost.h"
#include "DragCopies.h"
#include "MoveGeometry.h"

#include "kernel/CQoGroup.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <QTransform>

#include <cmath>

namespace {

constexpr unsigned CutKeyShift = 16;
constexpr unsigned CutKeyEscape = 27;
// A single bit of the line mode, so it is tested with & and other bits may be set beside it.
constexpr int CutNetEdgeLine = 0x4000;

// Compares each axis on its own, so the tolerance is a square and not a circle: with tol 1.0 an
// offset of (0.9, 0.9) passes although the distance is about 1.27. An offset of exactly tol fails,
// and z is ignored.
bool TouchesWithin(const CZqPoint &a, const CZqPoint &b, double tol)
{
    return std::fabs(a.x - b.x) < tol && std::fabs(a.y - b.y) < tol;
}

// The drag points lose their z here, so the differences between them shift elements in the drawing
// plane only.
CZqPoint Flattened(const CZqPoint &p)
{
    CZqPoint flat = p;
    flat.SetZ(0.0);
    return flat;
}

// The crossings of the curve with the cut line, along the curve.
QList<PT_ON_CURVE_INFO> CrossingsWith(const CZqCurve &curve, const CZqCurve &cutLine)
{
    QList<PT_ON_CURVE_INFO> onCurve;
    QList<PT_ON_CURVE_INFO> onCut;
    Get2CurveCrossPt(&curve, &cutLine, onCurve, onCut, 1.0);
    return onCurve;
}

// Wraps the bare points in a temporary curve because GetCurveCenterPoint takes a curve.
CZqPoint Middle(const ZqList<CZqPoint> &points)
{
    CZqCurve curve(2, 0, 1, 0);
    curve.m_ptArray = points;
    return GetCurveCenterPoint(&curve);
}

} // namespace

CZqCaiKaiTool::CZqCaiKaiTool()
{
    m_dragStart.Clear();
    m_current.Clear();
}

int CZqCaiKaiTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

// Empties the copies and reference lists only. The gesture flags, the drag points, m_cutLine and
// m_bShift stay; ClearGesture resets the flags and points around this call.
void CZqCaiKaiTool::Reset()
{
    m_ownCurves.clear();
    m_entries.clear();
    m_previewCurves.clear();
    m_previewCircles.clear();
    m_previewTexts.clear();
    m_previewPicture.Reset();
    m_ghostCurves.clear();
    m_ghostCircles.clear();
    m_ghostTexts.clear();
    for (RefList *list : {&m_movingCurves, &m_movingCircles, &m_movingTexts, &m_newPieces, &m_stay,
                          &m_keptAside, &m_netEdges})
        list->RemoveAll();
}

// Nothing is painted outside a drag, since the preview lists hold positions that are only
// meaningful between press and release.
void CZqCaiKaiTool::Draw(QPainter *painter)
{
    if (!m_bDragging || !painter)
        return;
    for (CZqCurve &curve : m_ownCurves)
        curve.Draw(painter, 1.0, ZQRECT{});
    DrawDragCopies(painter, m_previewPicture, m_previewCurves, m_previewCircles);
    for (CZqText &text : m_previewTexts)
        text.Draw(painter, 1.0, ZQRECT{});
}

void CZqCaiKaiTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == CutKeyShift) {
        // No key-up is handled, so one press of Shift is enough and it need not be held: the flag
        // stays until a release uses it or CancelAll drops it.
        m_bShift = 1;
    } else if (key == CutKeyEscape) {
        // The Shift flag outlives Esc: the next gesture still finishes as a copy.
        ClearGesture();
        if (m_pLayer)
            m_pLayer->OnClsState(0);
        SetOpMode(-1);
    }
    Refresh();
}

void CZqCaiKaiTool::ClearGesture()
{
    m_bRegion = m_bCutLine = m_bDragging = 0;
    m_dragStart.Clear();
    m_current.Clear();
    Reset();
}

void CZqCaiKaiTool::HandleRButtonDown(unsigned, CZqPoint)
{
    if (!m_pLayer)
        return;
    // The number of picks decides the step: none with a selection confirms the region, one
    // confirms the cut line, two or more cancel the gesture. A right click with no selection and
    // fewer than two picks does nothing.
    const int picks = m_pLInfo->GetSize();
    const bool selected = !m_pDragInfo->isEmpty();
    if (picks >= 2) {
        CancelAll();
    } else if (picks == 1 && selected) {
        m_bCutLine = 1;
        SetOpMode(kOpMode);
    } else if (picks == 0 && selected) {
        m_bRegion = 1;
    }
}

// Unlike Esc this also drops the Shift flag. It uses m_pLayer unchecked, so the caller must have
// tested it, as HandleRButtonDown does.
void CZqCaiKaiTool::CancelAll()
{
    ClearGesture();
    m_bShift = 0;
    m_pLayer->OnClsState(0);
    SetOpMode(-1);
    Refresh();
}

void CZqCaiKaiTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    if (!m_bRegion || !m_bCutLine || m_bDragging || !m_pLayer)
        return;
    // The start point must be set before PrepareCut, because every side test asks whether a point
    // lies on the same side of the cut line as m_dragStart.
    m_dragStart = Flattened(point);
    PrepareCut();
    BuildPreview();
    m_bDragging = 1;
    // The first mouse move measures its step from here, so it has to equal the press point.
    m_current = m_dragStart;
}

void CZqCaiKaiTool::HandleMouseMove(unsigned, CZqPoint point)
{
    if (!m_bDragging)
        return;
    const CZqPoint at = Flattened(point);
    // The preview moves by the step since the last event, not by the whole way since the press,
    // because the copies already hold the earlier steps.
    ShiftPreview(at - m_current);
    m_current = at;
    Refresh();
}

void CZqCaiKaiTool::HandleLButtonUp(unsigned, CZqPoint point)
{
    if (!m_bRegion || !m_bCutLine || !m_pLayer)
        return;
    const CZqPoint release = Flattened(point);
    m_bDragging = 0;
    ApplyCut();
    if (!m_dragStart.IsInfPt()) {
        // The drawing has not moved during the drag, so it takes the whole way at once, while the
        // cut line's copy needs only the last step. With a press at x = 10, a last move at 25 and
        // a release at 27, the elements shift by 17 and the copy, already 15 along, by 2.
        MoveElements(release - m_dragStart);
        // The cut line's copy moved with the preview: the rest of the way.
        for (CZqCurve &own : m_ownCurves)
            ShiftCurveWithCentre(own, release - m_current);
    }
    // Must be asked before TakeNetEdgePieces, which empties m_pDragInfo.
    const int net = m_CmdOpCp.IsLineModeInAry(CutNetEdgeLine, *m_pDragInfo);
    if (net)
        TakeNetEdgePieces();
    const COLORREF base = Host().BaseColor();
    // The copies of the cut line enter the layer after MoveElements and are in none of the moving
    // lists, so they are not shifted twice.
    for (CZqCurve &own : m_ownCurves) {
        own.SetColor(base);
        m_pLayer->AddCurve(own);
    }
    if (m_bShift) {
        FinishWithCopy();
        // ClearGesture leaves this flag alone, so it is dropped here; otherwise the next gesture
        // would also finish as a copy.
        m_bShift = 0;
    } else {
        FinishMove(net);
    }
    ClearGesture();
    m_pLayer->OnClsState(0);
    CommitEdit();
    Refresh();
    SetOpMode(-1);
}

void CZqCaiKaiTool::PrepareCut()
{
    // Without exactly one pick that resolves to a curve no entries are made, and the release then
    // has nothing to cut or move.
    if (m_pLInfo->GetSize() != 1)
        return;
    const QOELEMENTINFO pick = m_pLInfo->first();
    const CZqCurve *cut = GetCurve(pick.id, pick.kind, pick.sub);
    if (!cut)
        return;
    m_cutLine = *cut;
    CZqCurve own = *cut;
    own.SetLineProptyState(0, 0xFFFFFF, own.GetPenWidth(), 1);
    m_ownCurves.append(own);
    const RefList selection = *m_pDragInfo;
    for (const QOELEMENTINFO &info : selection) {
        // The cut line itself is not sorted: the original stays where it is and its copy in
        // m_ownCurves becomes the opened side's edge.
        if (info.id == pick.id)
            continue;
        CutEntry entry;
        // The sub value is set to 0, so an entry names the whole element whichever part of it was
        // selected.
        entry.info = GetInfoBy3Val(info.id, info.kind, 0);
        if (info.kind == ZQ_KIND_CURVE) {
            const CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
            if (!curve)
                continue;
            m_ghostCurves.append(*curve);
            // A curve listed twice is sorted once.
            bool sorted = false;
            for (const CutEntry &other : m_entries)
                sorted = sorted || (other.info.id == info.id && other.info.kind == info.kind);
            if (!sorted)
                m_entries.append(ClassifyCurve(entry.info, *curve));
        } else if (info.kind == ZQ_KIND_CIRCLE) {
            const CZqCircle *circle = GetCircle(info.id, info.kind, info.sub);
            if (!circle)
                continue;
            m_ghostCircles.append(*circle);
            // Circles are not split. The centre alone decides, even when the cut line runs through
            // the circle; a text goes by its start point in the same way.
            entry.moves = OnMovingSide(circle->GetCenterPt());
            m_entries.append(entry);
        } else if (info.kind == ZQ_KIND_TEXT) {
            const CZqText *text = GetText(info.id, info.kind, info.sub);
            if (!text)
                continue;
            m_ghostTexts.append(*text);
            entry.moves = OnMovingSide(text->GetStartPt());
            m_entries.append(entry);
        }
    }
}

// Chooses by point counts: two straight lines, a straight line against a longer cut line, and
// everything else. A 5-point curve goes to ClassifyPolyline whether the cut line has 2 points or
// 20.
CZqCaiKaiTool::CutEntry CZqCaiKaiTool::ClassifyCurve(const QOELEMENTINFO &info, const CZqCurve &curve) const
{
    const int c = m_cutLine.GetPtSize();
    const int n = curve.GetPtSize();
    if (c == 2 && n == 2)
        return ClassifyLineByLine(info, curve);
    if (c > 2 && n == 2)
        return ClassifyLineByPolyline(info, curve);
    return ClassifyPolyline(info, curve);
}

CZqCaiKaiTool::CutEntry CZqCaiKaiTool::ClassifyLineByLine(const QOELEMENTINFO &info,
                                                          const CZqCurve &line) const
{
    CutEntry entry;
    entry.info = info;
    const CZqPoint b = line.m_ptArray.first();
    const CZqPoint e = line.m_ptArray.last();
    const QList<PT_ON_CURVE_INFO> crossings = CrossingsWith(line, m_cutLine);
    if (crossings.isEmpty()) {
        // An uncrossed line moves only when both ends are on the moving side.
        entry.moves = OnMovingSide(b) && OnMovingSide(e);
        return entry;
    }
    // Two straight lines cross once at most, so the first crossing is enough. If it lies within
    // 1.0 of an end, the line is not split, which avoids a tiny piece, and the whole line follows
    // its other end.
    const CZqPoint q = Flattened(crossings.first().pt);
    if (TouchesWithin(q, b, 1.0)) {
        entry.moves = OnMovingSide(e);
        return entry;
    }
    if (TouchesWithin(q, e, 1.0)) {
        entry.moves = OnMovingSide(b);
        return entry;
    }
    // The start part becomes a new curve and the end part stays with the layer's curve. For a line
    // from x = 0 to 10 cut at x = 4 and dragged from x = 8, the piece 0 to 4 stays and the rest 4
    // to 10 moves.
    entry.cut = true;
    entry.pieces.append({ZqList<CZqPoint>{b, q}, OnMovingSide(b)});
    entry.rest = ZqList<CZqPoint>{q, e};
    entry.moves = OnMovingSide(e);
    return entry;
}

CZqCaiKaiTool::CutEntry CZqCaiKaiTool::ClassifyLineByPolyline(const QOELEMENTINFO &info,
                                                              const CZqCurve &line) const
{
    CutEntry entry;
    entry.info = info;
    const CZqPoint b = line.m_ptArray.first();
    const CZqPoint e = line.m_ptArray.last();
    const QList<PT_ON_CURVE_INFO> crossings = CrossingsWith(line, m_cutLine);
    const CrossingBreak cut = BreakAtCrossings(line.m_ptArray, crossings);
    entry.cut = cut.cut;
    entry.rest = cut.rest;
    entry.releasesNetEdge = cut.cut && (line.GetLineMode() & CutNetEdgeLine);
    // The rest of the line moves only when its far end lies on the drag's side.
    const bool restMoves = OnMovingSide(e);
    // With no piece split off, one end on the moving side is enough to take the whole line along.
    if (cut.pieces.isEmpty()) {
        entry.moves = OnMovingSide(b) || restMoves;
        return entry;
    }
    if (cut.pieces.size() == 1) {
        const CZqPoint q = crossings.first().pt;
        if (Is2PtEqual(q, b, 2.0)) {
            entry.moves = restMoves;
            return entry;
        }
        if (Is2PtEqual(q, e, 2.0)) {
            entry.moves = OnMovingSide(b);
            return entry;
        }
        entry.pieces.append({cut.pieces.first(), OnMovingSide(b)});
        entry.moves = restMoves;
        return entry;
    }
    // Crossed more than once: every piece is kept and sorted by its middle.
    for (const ZqList<CZqPoint> &piece : cut.pieces)
        entry.pieces.append({piece, OnMovingSide(Middle(piece))});
    // Pieces between crossings have their ends on the cut line, where an end does not tell the
    // side, so they were judged by their middle. The rest still has the line's own far end and is
    // judged by that.
    entry.moves = restMoves;
    return entry;
}

CZqCaiKaiTool::CutEntry CZqCaiKaiTool::ClassifyPolyline(const QOELEMENTINFO &info,
                                                        const CZqCurve &curve) const
{
    CutEntry entry;
    entry.info = info;
    // The added points go onto a copy, so sorting leaves the drawing's curve as it is.
    CZqCurve work = curve;
    if (work.GetPtSize() > 2 && work.GetCurStyle() == 2)
        work.NewInsertPt(20, 3, 30.0, 0);
    // The crossings are taken from work and not from curve, because they are applied to work's
    // points and the added points shift the segment indexes.
    const CrossingBreak cut = BreakAtCrossings(work.m_ptArray, CrossingsWith(work, m_cutLine));
    entry.cut = cut.cut;
    // For an uncut curve these points serve the vote below only: BuildPreview and ApplyCut read
    // rest just when cut is set, so the added points do not reach the drawing.
    entry.rest = cut.cut ? cut.rest : work.m_ptArray;
    entry.releasesNetEdge = cut.cut && (curve.GetLineMode() & CutNetEdgeLine);
    entry.dropsShapeFlags = cut.cut && work.GetPtSize() > 2;
    // Every piece is kept (a curve crossed more than once gives several), each sorted by its
    // own vote.
    for (const ZqList<CZqPoint> &piece : cut.pieces)
        entry.pieces.append({piece, MovesByVote(piece, true)});
    // The rest wins a tie and a piece loses it, as the looser test is used here.
    entry.moves = MovesByVote(entry.rest, false);
    return entry;
}

bool CZqCaiKaiTool::MovesByVote(const ZqList<CZqPoint> &points, bool strict) const
{
    // The half is rounded down. With 5 points it is 2, so 2 far points keep a piece in place but
    // let the rest move; with 3 far points neither moves. A piece of fewer than two points cannot
    // pass the strict test.
    const int far = FarSideCount(points, m_dragStart, m_cutLine);
    const int half = points.GetSize() / 2;
    return strict ? far < half : far <= half;
}

bool CZqCaiKaiTool::OnMovingSide(const CZqPoint &p) const
{
    return IsOnMovingSide(p, m_dragStart, m_cutLine);
}

void CZqCaiKaiTool::BuildPreview()
{
    for (const CutEntry &entry : m_entries) {
        if (entry.info.kind == ZQ_KIND_CIRCLE) {
            if (entry.moves)
                if (const CZqCircle *circle = GetCircle(entry.info.id, entry.info.kind, entry.info.sub))
                    m_previewCircles.append(*circle);
            continue;
        }
        if (entry.info.kind == ZQ_KIND_TEXT) {
            if (entry.moves)
                if (const CZqText *text = GetText(entry.info.id, entry.info.kind, entry.info.sub))
                    m_previewTexts.append(*text);
            continue;
        }
        const CZqCurve *curve = GetCurve(entry.info.id, entry.info.kind, entry.info.sub);
        if (!curve)
            continue;
        // Copies the whole curve and then swaps the points, so a part is drawn with the look of
        // the curve it comes from.
        const auto show = [this, curve](const ZqList<CZqPoint> &points) {
            CZqCurve shown = *curve;
            shown.m_ptArray = points;
            shown.MarkChanged();
            m_previewCurves.append(shown);
        };
        for (const CutPart &piece : entry.pieces)
            if (piece.moves)
                show(piece.points);
        if (entry.moves)
            show(entry.cut ? entry.rest : curve->m_ptArray);
    }
    // The preview copies are new, so a picture made from earlier ones must not be drawn.
    m_previewPicture.Reset();
}

void CZqCaiKaiTool::ShiftPreview(const CZqPoint &delta)
{
    // The picture and the copies take the same step, so either one can be drawn and show the same
    // place.
    m_previewPicture.Move(QTransform::fromTranslate(delta.x, delta.y));
    for (QList<CZqCurve> *curves : {&m_ownCurves, &m_previewCurves})
        for (CZqCurve &curve : *curves)
            ShiftCurveWithCentre(curve, delta);
    for (CZqCircle &circle : m_previewCircles)
        circle.SetCenterpt(circle.GetCenterPt() + delta);
    for (CZqText &text : m_previewTexts)
        text.TransferCoordinate(delta);
}

void CZqCaiKaiTool::ApplyCut()
{
    for (const CutEntry &entry : m_entries) {
        RefList &moving = entry.info.kind == ZQ_KIND_CIRCLE ? m_movingCircles
                          : entry.info.kind == ZQ_KIND_TEXT ? m_movingTexts
                                                            : m_movingCurves;
        if (entry.info.kind == ZQ_KIND_CURVE) {
            CZqCurve *curve = GetCurve(entry.info.id, entry.info.kind, entry.info.sub);
            if (!curve)
                continue;
            // Taken before the layer's curve is shortened; it is the template from which each new
            // piece gets its attributes.
            CZqCurve work = *curve;
            if (entry.releasesNetEdge) {
                // The line is handed over while it still has its full length. The settings below
                // go onto work, so they reach the new pieces and not the layer's curve.
                AddAdjustLine(curve, entry.info);
                work.SetSameCpMark(-1);
                work.SetLineMode(1, 1);
                work.SetColor(0xFFFFFF);
            }
            if (entry.dropsShapeFlags) {
                // A part of a circle or ellipse is no longer one, so the layer's curve and the
                // template for the pieces both lose the flags.
                for (CZqCurve *changed : {curve, &work}) {
                    changed->SetIsCircle(0);
                    changed->SetIsEllipse(0);
                }
            }
            if (entry.cut) {
                // The layer's curve keeps its id and takes the rest, so entry.info still names it
                // when it joins a list below.
                curve->m_ptArray = entry.rest;
                curve->MarkChanged();
            }
            for (const CutPart &piece : entry.pieces) {
                CZqCurve added = work;
                added.m_ptArray = piece.points;
                // A new piece starts without the copy links and notch ids of its source; otherwise
                // two curves would claim the same ones.
                added.m_link.copyLinks.RemoveAll();
                added.m_notch.notchIds.RemoveAll();
                added.MarkChanged();
                const QOELEMENTINFO info = GetInfoBy3Val(m_pLayer->AddCurve(added), ZQ_KIND_CURVE, 0);
                m_newPieces.Add(info);
                (piece.moves ? m_movingCurves : m_stay).Add(info);
            }
        }
        (entry.moves ? moving : m_stay).Add(entry.info);
    }
}

// Works from the lists ApplyCut filled, looking each element up again by its reference; one that
// is no longer found is skipped.
void CZqCaiKaiTool::MoveElements(const CZqPoint &delta)
{
    for (const QOELEMENTINFO &info : m_movingCurves)
        if (CZqCurve *curve = GetCurve(info.id, info.kind, info.sub))
            ShiftCurveWithCentre(*curve, delta);
    for (const QOELEMENTINFO &info : m_movingCircles)
        if (CZqCircle *circle = GetCircle(info.id, info.kind, info.sub))
            circle->SetCenterpt(circle->GetCenterPt() + delta);
    for (const QOELEMENTINFO &info : m_movingTexts)
        if (CZqText *text = GetText(info.id, info.kind, info.sub))
            text->TransferCoordinate(delta);
}

void CZqCaiKaiTool::TakeNetEdgePieces()
{
    // The net-edge lines and the list to set aside are both read from the selection before it is
    // emptied for the groups.
    RefList netLines;
    m_CmdOpCp.GetModeLine2Ary(netLines, *m_pDragInfo, CutNetEdgeLine);
    for (const QOELEMENTINFO &info : *m_pDragInfo)
        m_keptAside.Add(info);
    m_pDragInfo->RemoveAll();
    CZqPoint none;
    none.Clear();
    RefList groups;
    for (const QOELEMENTINFO &line : netLines) {
        const QOELEMENTINFO group = m_CmdOpCp.GetCpGrpInfoByJbInfo(line);
        // A negative id means the line has no group. A group counts only if AddInfo accepts it.
        if (group.id >= 0 && m_pLayer->AddInfo(group, 1, none))
            groups.Add(group);
    }
    m_netEdges.RemoveAll();
    for (const QOELEMENTINFO &info : groups) {
        CQoGroup *group = GetGroup(info.id, info.kind, info.sub);
        if (!group)
            continue;
        // Gathers the other edges of those groups: the selected lines themselves are left out, and
        // an edge shared by two groups is listed once.
        for (const QOELEMENTINFO &edge : group->GetSameCpInfo().GetJbInfo())
            if (!ContainsRef(edge, netLines) && !ContainsRef(edge, m_netEdges))
                m_netEdges.Add(edge);
    }
}

void CZqCaiKaiTool::FinishMove(int net)
{
    if (!net)
        return;
    m_pLayer->DeleteFBianBWL();
    m_pLayer->OnClsState(0);
}

void CZqCaiKaiTool::FinishWithCopy()
{
    for (const CZqCurve &ghost : m_ghostCurves) {
        m_pLayer->AddCurve(ghost);
        if (ghost.GetLineMode() & CutNetEdgeLine) {
            // Relies on the last curve being the one just added, so nothing may be added between
            // the two calls.
            CZqCurve *added = GetLastCurve();
            added->SetLineMode(1, 1);
            m_netEdges.Add(GetInfoBy3Val(added->GetID(), ZQ_KIND_CURVE, 0));
        }
    }
    for (const CZqCircle &ghost : m_ghostCircles)
        m_pLayer->AddCircle(ghost);
    for (const CZqText &ghost : m_ghostTexts)
        m_pLayer->AddText(ghost);
    if (!m_netEdges.isEmpty()) {
        m_pLayer->DeleteFBianBWL();
        m_pLayer->OnClsState(0);
    }
    // Completes m_stay before the deletion loop reads it.
    CollectStayElements();
    for (const QOELEMENTINFO &info : m_stay)
        m_pLayer->DaoDelete(info.id, info.kind);
}

void CZqCaiKaiTool::CollectStayElements()
{
    // A separate copy, so that m_stay can grow in the second loop while the test list stays fixed.
    // m_keptAside is filled only by TakeNetEdgePieces, so without a net-edge line nothing is
    // added.
    RefList exclusion = m_movingCurves;
    for (const QOELEMENTINFO &info : m_stay)
        exclusion.Add(info);
    for (const QOELEMENTINFO &info : m_keptAside)
        if (!ContainsRef(info, exclusion))
            m_stay.Add(info);
}

ToolEntry CZqCaiKaiTool::PressEntry()
{
    // Command 33139 is the current command, the last of the cell's commands and the key of the
    // name; a change has to reach all three.
    return {.row = {34, "CZqCaiKaiView", "剪开", ToolRow::PenFailed},
            .currentCommand = 33139,
            .cells = {{.entry = 13,
                       .row = 3,
                       .column = 1,
                       .textId = 61878,
                       .label = "剪开",
                       .pictures = {712, 713, 714, 716, 715},
                       .inputBar = 13,
                       .commands = {32935, 33080, 33139}}},
            .names = {{33139, "剪开", true}}};
}
