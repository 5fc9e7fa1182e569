/*
 * Walks a moving piece along a fixed seam and, at the end, shares the lines drawn across the seam
 * out to the pieces. Picks build two chains of edges, the right button closes each picking stage,
 * and a click on the fixed chain then starts the walk. From there the marker leads: dragging,
 * stepping or typing an offset changes a position, and PlaceMovingPiece shifts and turns the piece
 * to match it. The layer holds a copy of the walk record, from which Alt+K can finish without the
 * chains. Undo stays blocked from StartWalk until the walk is cancelled or finished.
 */
#include "CZqZipSewTool.h"

#include "CQoBaseView.h"
#include "CQoViewHost.h"
#include "KeyCodes.h"
#include "OpMode.h"
#include "SewingTexts.h"

#include "kernel/CStorageFormat.h"
#include "kernel/CZqCmdFuncSet.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqMeasure.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"
#include "libs/sqldb/AfxMessageBox.h"

#include <cmath>

using namespace ZipSewGeometry;

namespace {

constexpr double kDegreesPerRadian = 57.295780490442965;
// In pixels; it goes through PixelToLayerLength before it is compared with distances in the
// drawing.
constexpr double kSnapPixels = 5.0;
// The message carries a virtual key code, which for a letter is its capital, with or without
// Shift.
constexpr int kAltK = 'K';

// Zero is a usable id and kind; a negative value in either means no element.
bool IsValidRef(const QOELEMENTINFO &ref)
{
    return ref.id >= 0 && ref.kind >= 0;
}

// Catches NaN and infinity as well as the large value that stands for no point, so that such a
// length never enters the track sum.
bool IsFar(double v)
{
    return !std::isfinite(v) || std::fabs(v) >= ZqConst::kNoPoint;
}

void AppendOnce(RefList &list, const QOELEMENTINFO &ref)
{
    if (!ContainsRef(ref, list))
        list.append(ref);
}

} // namespace

CZqZipSewTool::CZqZipSewTool()
{
    Reset();
}

CZqZipSewTool::~CZqZipSewTool()
{
    // The walk outlives its view (the layer keeps the record and Alt+K finishes it anywhere),
    // but undo is no longer held for it.
    if (m_bPlaced && m_pLayer)
        m_pLayer->SetReDoState(0);
    Reset();
}

void CZqZipSewTool::Reset()
{
    m_MovingElements.clear();
    m_GroupList.clear();
    m_PlainList.clear();
    m_bButtonDown = 0;
    m_dStep = 0.05;
    m_dMovingOffset = 0.0;
    m_dTrackLength = 0.0;
    m_nStage = FixedEdge;
    m_nFixedPickCount = 0;
    m_nSegment = -1;
    m_ptDown.Clear();
    m_ptMovStart.Clear();
    m_ptMovEnd.Clear();
    m_ptFixStart.Clear();
    m_bMarker = false;
    m_ptMarker.Clear();
    m_FixedChain.clear();
    m_MovingChain.clear();
    m_nCurDir = m_nFirstMovDir = m_bPlaced = m_bWalking = m_bDragging = 0;
    m_Info.Clear();
}

int CZqZipSewTool::Attach(CQoBaseView *view)
{
    m_Box.SetColor(255);
    m_Box.SetPenWidth(1.0);
    m_Box.SetPenStyle(2);
    CZqToolObject::Attach(view);
    m_GroupMove.Attach(view);
    m_Rotate.Attach(view);
    m_RegionFinder.Attach(view);
    m_InsertCross.Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

QString CZqZipSewTool::TrackLengthText() const
{
    return CZqMeasure::lenunit(Host().LengthUnit(), 0, m_dTrackLength, 1);
}

void CZqZipSewTool::Draw(QPainter *painter)
{
    if (!painter)
        return;
    if (!m_bWalking && m_Box.IsComplete())
        m_Box.Draw(painter, 1.0, ZQRECT{});
    if (m_bMarker)
        DrawLabelAt(painter, m_ptMarker, TrackLengthText());
}

// DistributeCutLines and ReturnMovingPiece read the layer's copy, so a change to m_Info counts for
// them only after this call.
void CZqZipSewTool::StoreRecord()
{
    if (m_pLayer)
        m_pLayer->SetZipSewInfo(m_Info);
}

// The marker is a value of the engine; the layer's marker list holds a copy as its one entry.
void CZqZipSewTool::SetMarker(const CZqPoint &pt)
{
    m_bMarker = true;
    m_ptMarker = CZqPoint(pt.x, pt.y, 0.0);
    m_ptMarker.color = kMarkerColour;
    if (!m_pLayer)
        return;
    ZqList<CZqPoint> &list = m_pLayer->GetZsMarkPtApt();
    if (list.isEmpty())
        list.append(m_ptMarker);
    else
        list[0] = m_ptMarker;
}

void CZqZipSewTool::ClearMarker()
{
    m_bMarker = false;
    m_ptMarker.Clear();
    if (m_pLayer)
        m_pLayer->GetZsMarkPtApt().clear();
}

// Joins both pick lists without duplicates, the click list first. The order matters: MatchEdgeKind
// compares with the first entry and CheckFixedBoxPick takes the last as the newest.
RefList CZqZipSewTool::SelectionList() const
{
    RefList list;
    if (!m_pLayer)
        return list;
    for (const QOELEMENTINFO &ref : m_pLayer->GetLInfoApt())
        AppendOnce(list, ref);
    for (const QOELEMENTINFO &ref : m_pLayer->GetDragInfoApt())
        AppendOnce(list, ref);
    return list;
}

// Callers make sure there is a layer.
void CZqZipSewTool::ClearSelectionList()
{
    m_pLayer->GetLInfoApt().clear();
    m_pLayer->GetDragInfoApt().clear();
}

// Looks the curve up by its reference on each call, so no pointer into the layer is kept between
// events. Null means an index outside the chain or an element that can't be found, and callers
// have to test for it.
const CZqCurve *CZqZipSewTool::ChainCurve(const QList<StruZipChainEntry> &chain, int i) const
{
    if (i < 0 || i >= chain.size())
        return nullptr;
    const QOELEMENTINFO &ref = chain.at(i).ref;
    return GetCurve(ref.id, ref.kind, ref.sub);
}

// Compares id and kind but not sub, so two references to different subs of one element count as
// the same entry.
int CZqZipSewTool::FindChainIndex(const QList<StruZipChainEntry> &chain, const QOELEMENTINFO &ref) const
{
    for (int i = 0; i < chain.size(); ++i)
        if (chain.at(i).ref.id == ref.id && chain.at(i).ref.kind == ref.kind)
            return i;
    return -1;
}

// Entries stand in the order of picking, which is the order the walk runs through them. The length
// is taken once, here; shifting and turning the piece leave it valid. The direction comes from
// where pt lies on the curve. A reference without a curve adds nothing.
void CZqZipSewTool::AppendChainEntry(QList<StruZipChainEntry> &chain, const QOELEMENTINFO &ref,
                                     const CZqPoint &pt)
{
    CZqCurve *curve = IsValidRef(ref) ? GetCurve(ref.id, ref.kind, ref.sub) : nullptr;
    if (!curve)
        return;
    chain.append(StruZipChainEntry{ref, curve->GetPerimeter(), IsClosePt(pt, curve)});
}

void CZqZipSewTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (!m_pLayer)
        return;
    switch (static_cast<int>(key)) {
    case VK_ESCAPE:
        CancelWalk();
        break;
    case VK_SPACE:
        // A typed offset is not applied in the middle of a drag.
        if (!m_bButtonDown) {
            ApplyTypedOffset();
            Refresh();
        }
        break;
    // The bracket keys, [ and ] on a US keyboard, move the marker back and forward by m_dStep;
    // with Alt they change the step itself, in PreTranslateMessage.
    case VK_OEM_4:
        StepMarker(-m_dStep);
        Refresh();
        break;
    case VK_OEM_6:
        StepMarker(m_dStep);
        Refresh();
        break;
    default:
        break;
    }
}

void CZqZipSewTool::EndWalk()
{
    Reset();
    m_pLayer->OnClsState(0);
    ResetOpMode();
    Refresh();
}

void CZqZipSewTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    m_bButtonDown = 1;
    m_ptDown = CZqPoint(point.x, point.y, 0.0);
    // During a walk a press drags the marker, so no selection box is begun.
    if (!m_bWalking) {
        m_Box.Clear();
        m_Box.Add(m_ptDown, 1);
    }
}

void CZqZipSewTool::HandleMouseMove(unsigned flags, CZqPoint point)
{
    if (!m_pLayer)
        return;
    if (!m_bWalking) {
        if (!(flags & MK_LBUTTON))
            return;
        m_Box.Add(CZqPoint(point.x, point.y, 0.0), 0);
        Refresh();
        return;
    }
    if (!(flags & MK_LBUTTON) || !m_bMarker)
        return;
    CZqPoint onEdge(point.x, point.y, 0.0);
    // The call also moves onEdge onto the curve it finds, so the marker sits on the edge and not
    // under the pointer. Off the chain the piece stays where it is.
    const int index = FixedChainIndexAt(onEdge);
    if (index < 0)
        return;
    m_nSegment = index;
    // Stays set until Reset and makes HandleLButtonUp return before StartWalk, so letting go after
    // a drag does not begin the walk again.
    m_bDragging = 1;
    SetMarker(onEdge);
    PlaceMovingPiece(0.0);
    Refresh();
}

// The moving piece lies along the fixed edge while it walks, so the element under the pointer
// may be the moving edge: the nearest fixed-chain curve within the snap radius counts then.
int CZqZipSewTool::FixedChainIndexAt(CZqPoint &point) const
{
    int index = FindChainIndex(m_FixedChain, m_pLayer->GetNearPtCurInfo());
    if (index < 0) {
        double best = ZqConst::kNoPoint;
        for (int i = 0; i < m_FixedChain.size(); ++i) {
            const CZqCurve *curve = ChainCurve(m_FixedChain, i);
            // IsNearCurvePt moves near onto the curve, so its distance from point tells how far
            // off that curve is; the smallest wins.
            CZqPoint near = point;
            if (curve && IsNearCurvePt(curve, near, PixelToLayerLength(kSnapPixels)) &&
                GetDistanceP2P(near, point) < best) {
                best = GetDistanceP2P(near, point);
                index = i;
            }
        }
    }
    // An index found through the element under the pointer has not been snapped yet, so the point
    // is put on the curve here. With index -1 ChainCurve gives null and the point stays as it was.
    if (const CZqCurve *curve = ChainCurve(m_FixedChain, index))
        IsNearCurvePt(curve, point, PixelToLayerLength(kSnapPixels));
    return index;
}

void CZqZipSewTool::HandleLButtonUp(unsigned, CZqPoint point)
{
    m_bButtonDown = 0;
    if (!m_pLayer)
        return;
    // A release further than 1.0 from the press ends a box or a drag; anything closer is a click.
    if (!Is2PtEqual(point, m_ptDown, 1.0)) {
        FinishBoxSelect();
        return;
    }
    if (m_bDragging)
        return;
    if (m_bWalking) {
        CZqPoint onEdge = m_ptDown;
        StartWalk(FixedChainIndexAt(onEdge));
        return;
    }
    const QOELEMENTINFO ref = m_pLayer->GetNearPtCurInfo();
    if (m_nStage == FixedEdge)
        PickFixedEdge(ref);
    else if (m_nStage == MovingEdge)
        PickMovingEdge(ref);
}

void CZqZipSewTool::HandleRButtonDown(unsigned, CZqPoint)
{
    if (!m_pLayer)
        return;
    // Each right button moves the stage on, and the tests below use the stage it closes. A
    // selection at hand closes a picking stage; an empty one starts the walk if moving edges are
    // picked, and otherwise cancels. During a walk the stage is already past MovingEdge, so the
    // right button cancels.
    const int stage = m_nStage++;
    const RefList selection = SelectionList();
    if (!selection.isEmpty()) {
        if (stage == FixedEdge)
            m_nFixedPickCount = 0;
        else if (stage == MovingPiece)
            for (const QOELEMENTINFO &ref : selection)
                m_MovingElements.append(ref);
        ClearSelectionList();
        return;
    }
    if (stage == MovingEdge && !m_MovingChain.isEmpty()) {
        m_bWalking = 1;
        SetOpMode(kOpMode);
        // The chain has taken over the moving edges by now, so the right-pick list can be emptied.
        InitWalk();
        m_pLayer->GetRInfoApt().clear();
        m_pLayer->GetRInfoApt().squeeze();
        return;
    }
    CancelWalk();
}

// Esc and the right button: the piece goes back. The drawing as it is then is stored as an
// undo step, so that a save never writes the walked state the screen no longer shows.
void CZqZipSewTool::CancelWalk()
{
    // The piece goes back first, while the chains and start points still exist. Undo is released
    // before CommitEdit so that the step can be stored, and EndWalk clears the fields last.
    const int placed = m_bPlaced;
    if (placed)
        RestoreMovingPiece();
    SetZipSewStates(m_MovingElements, 0);
    if (placed) {
        m_pLayer->SetReDoState(0);
        CommitEdit();
    }
    EndWalk();
}

void CZqZipSewTool::FinishBoxSelect()
{
    if (!m_bWalking && m_Box.IsComplete()) {
        m_pLayer->OnDragSelect(ZQRECT{m_Box.GetStartPt(), m_Box.GetEndPt()}, 2);
        SelectDraggedGroups();
        m_Box.Clear();
        Refresh();
    }
    if (m_nStage == FixedEdge)
        CheckFixedBoxPick();
}

// Each box may add exactly one edge to the fixed chain. With m_nFixedPickCount at 2, a selection
// of 3 is accepted and the count becomes 3; a selection of 2 or 4 shows the message and ends the
// tool's run. An empty selection is ignored.
void CZqZipSewTool::CheckFixedBoxPick()
{
    const RefList selection = SelectionList();
    if (selection.isEmpty())
        return;
    if (selection.size() == m_nFixedPickCount + 1) {
        m_nFixedPickCount = selection.size();
        const QOELEMENTINFO last = selection.last();
        if (FindChainIndex(m_FixedChain, last) < 0)
            if (CZqBase *element = m_pLayer->GetElementByInfo(last))
                AppendChainEntry(m_FixedChain, last, element->GetSelPosPt());
        return;
    }
    SewingToolMessage(kOneElementMessage);
    EndWalk();
}

// Keeps a chain on one kind of line. If the first edge is ZQ_LM_JB and the pick is ZQ_LM_MAIWEI,
// or the other way round, the pick is swapped for its counterpart. A shared mode bit, an empty
// list or a missing counterpart leaves ref as picked.
void CZqZipSewTool::MatchEdgeKind(const RefList &list, QOELEMENTINFO &ref) const
{
    if (list.isEmpty() || ref.kind != ZQ_KIND_CURVE)
        return;
    const CZqCurve *picked = GetCurve(ref.id, ref.kind, ref.sub);
    const QOELEMENTINFO &first = list.first();
    const CZqBase *firstElement = m_pLayer->GetElementByInfo(first);
    if (!picked || !firstElement)
        return;
    const int b = picked->GetLineMode();
    const int c = firstElement->GetLineMode();
    if (b & c)
        return;
    QOELEMENTINFO counterpart;
    if ((c & ZQ_LM_JB) && (b & ZQ_LM_MAIWEI))
        counterpart = m_CmdOpCp.GetJbByMWeiInfo(ref);
    else if ((c & ZQ_LM_MAIWEI) && (b & ZQ_LM_JB))
        counterpart = m_CmdOpCp.GetMWeiByJbInfo(ref);
    if (IsValidRef(counterpart))
        ref = counterpart;
}

// ref is a copy because MatchEdgeKind may swap it. The swap comes before the chain lookup, so
// picking the counterpart of an edge already in the chain adds no second entry.
void CZqZipSewTool::PickFixedEdge(QOELEMENTINFO ref)
{
    if (!IsValidRef(ref))
        return;
    MatchEdgeKind(SelectionList(), ref);
    if (FindChainIndex(m_FixedChain, ref) < 0)
        AppendChainEntry(m_FixedChain, ref, m_ptDown);
    m_pLayer->AddInfo(ref, 1, CZqPoint());
    Refresh();
}

void CZqZipSewTool::PickMovingEdge(QOELEMENTINFO ref)
{
    if (!IsValidRef(ref))
        return;
    RefList &rightList = m_pLayer->GetRInfoApt();
    if (!rightList.isEmpty())
        MatchEdgeKind(rightList, ref);
    // The moving edges stand in the right-pick list with state 2, apart from the selection.
    AppendOnce(rightList, ref);
    m_pLayer->SetState(ref.id, ref.kind, 2);
    // The edge has to leave the click list: the next right button would otherwise find a
    // selection, clear it and return without starting the walk.
    RefList &picks = m_pLayer->GetLInfoApt();
    for (int i = 0; i < picks.size(); ++i) {
        if (picks.at(i).id == ref.id && picks.at(i).kind == ref.kind) {
            picks.removeAt(i);
            break;
        }
    }
    if (FindChainIndex(m_MovingChain, ref) < 0)
        AppendChainEntry(m_MovingChain, ref, m_ptDown);
    Refresh();
}

// Notes where the first moving edge starts and ends before anything has moved. RestoreMovingPiece
// brings the piece back to these two points, so this has to run ahead of the first shift.
void CZqZipSewTool::InitWalk()
{
    const CZqCurve *first = ChainCurve(m_MovingChain, 0);
    if (!first)
        return;
    m_nFirstMovDir = m_MovingChain.first().dir;
    m_ptMovStart = WalkStart(*first, m_nFirstMovDir);
    m_ptMovEnd = WalkEnd(*first, m_nFirstMovDir);
}

void CZqZipSewTool::StartWalk(int index)
{
    const CZqCurve *firstFixed = ChainCurve(m_FixedChain, 0);
    if (index < 0 || !firstFixed)
        return;
    m_ptFixStart = WalkStart(*firstFixed, m_FixedChain.first().dir);
    // Has to come before the first shift, since it records the distance between the pieces and the
    // angle of the moving one as they lay originally.
    RecordSeamMarks();
    // MoveMovingPiece works from the two lists filled here.
    SplitMovingSelection();
    MoveMovingPiece(m_ptMovStart, m_ptFixStart);
    m_bPlaced = 1;
    SetMarker(m_ptFixStart);
    SetZipSewStates(m_MovingElements, 1);
    // The walk begins with both seam starts together. A click elsewhere on the fixed edge then
    // carries the marker, and the piece with it, to that spot.
    if (!Is2PtEqual(m_ptDown, m_ptFixStart, 1.0)) {
        m_nSegment = index;
        SetMarker(m_ptDown);
        PlaceMovingPiece(0.0);
    }
    CommitEdit();
    // The piece stands in a temporary place until the walk ends: the moves meanwhile store no
    // step of their own, and undo waits for the end.
    m_pLayer->SetReDoState(CStorageFormat::kReDoBlocked);
    Refresh();
}

// Parts the selection into groups and loose elements. What belongs to a chosen group is left out
// of the loose list, or it would be shifted and turned twice. Two passes are needed because an
// element may stand ahead of its group: for curve 7 followed by a group holding 7, the first pass
// notes 7 as a member and the second skips it.
void CZqZipSewTool::SplitMovingSelection()
{
    m_GroupList.clear();
    m_PlainList.clear();
    RefList members;
    for (const QOELEMENTINFO &ref : m_MovingElements)
        if (ref.kind == ZQ_KIND_GROUP) {
            AppendOnce(m_GroupList, ref);
            // What the group mover moves with the piece: its lists and its members.
            AddGroupCutPieceInfo(members, ref);
            RefList own;
            GetGroupElements(own, ref);
            members.append(own);
        }
    for (const QOELEMENTINFO &ref : m_MovingElements)
        if (ref.kind != ZQ_KIND_GROUP && !ContainsRef(ref, members))
            AppendOnce(m_PlainList, ref);
}

void CZqZipSewTool::MoveMovingPiece(const CZqPoint &from, const CZqPoint &to)
{
    // An infinite point stands for no position, and no sensible shift can be made from it.
    if (from.IsInfPt() || to.IsInfPt())
        return;
    const CZqPoint v(to.x - from.x, to.y - from.y, 0.0);
    m_GroupMove.MoveGroups(m_GroupList, &v);
    m_GroupMove.OffsetElements(m_PlainList, &v, 1, 0);
}

void CZqZipSewTool::RotateMovingPiece(const CZqPoint &centre, double degrees)
{
    m_Rotate.RotateSelection(centre, degrees, m_GroupList, m_PlainList);
}

// Puts the piece against the fixed edge at the marker. The marker's track length, plus the
// offsets, gives a position along the moving chain; the seam point there is shifted onto the
// marker and the piece turned about it until the tangents agree. typed is an extra offset, 0 for
// none. Returns 1 when placed, or 0 with the piece unmoved.
int CZqZipSewTool::PlaceMovingPiece(double typed)
{
    const CZqCurve *fixed = ChainCurve(m_FixedChain, m_nSegment);
    if (!fixed || !m_bMarker)
        return 0;
    const StruZipChainEntry &entry = m_FixedChain.at(m_nSegment);
    m_nCurDir = entry.dir;
    const StruSeamPoint f = SeamPointAt(*fixed, m_ptMarker, m_nCurDir);
    if (!f.IsComplete())
        return 0;
    const double k1 = GetK(f.pt1, f.pt2);
    double position = 0.0;
    const double walked =
        TrackLength(*fixed, entry, ChainLengthBefore(m_FixedChain, m_nSegment), m_ptMarker, &position);
    // A length that can't be measured counts as 0 for the placing and is not written to the
    // record.
    m_dTrackLength = IsFar(walked) ? 0.0 : walked;
    if (!IsFar(walked)) {
        m_Info.SetTrackLen(position);
        StoreRecord();
    }
    // Typed values up to 0.01 in size leave the offset as it is.
    if (std::fabs(typed) > 0.01 && !AdvanceMovingOffset(typed))
        return 0;
    // Input field 2 is read anew on each placement, while m_dMovingOffset gathers the values
    // applied before: field 0.5, offset 2 and track 30 give position 32.5.
    const double length = GetInputValue(2) + m_dMovingOffset + m_dTrackLength;
    double at = 0.0;
    const int movingIndex = MovingEntryAt(m_MovingChain, length, &at);
    const CZqCurve *moving = ChainCurve(m_MovingChain, movingIndex);
    if (!moving)
        return 0;
    const StruZipChainEntry &movingEntry = m_MovingChain.at(movingIndex);
    const CZqCurve copy = *moving;
    const StruSeamPoint q = SeamPointAt(
        copy, PointAtChainPosition(copy, movingEntry.length, at, movingEntry.dir), movingEntry.dir);
    if (!q.IsComplete())
        return 0;
    const double k2 = GetK(q.pt1, q.pt2);
    ClearSeamCurves();
    if (CZqCurve *base = GetCurve(entry.ref.id, entry.ref.kind, entry.ref.sub))
        base->SetZipSewBase(1);
    if (CZqCurve *base = GetCurve(movingEntry.ref.id, movingEntry.ref.kind, movingEntry.ref.sub))
        base->SetZipSewBase(1);
    // The fixed edge goes in first, the moving edge second; ApplyTypedOffset goes ahead only if
    // the list holds exactly these two.
    m_pLayer->GetZsBsApt().append(entry.ref);
    m_pLayer->GetZsBsApt().append(GetInfoBy3Val(movingEntry.ref.id, ZQ_KIND_CURVE, 0));
    MoveMovingPiece(q.pt, m_ptMarker);
    // A shift does not change directions, so the tangents measured before the move still give the
    // right angle. Turning about the marker then keeps the two seam points together.
    const double angle = AlignTangent(PlacementAngle(k1, k2), f, q);
    ClearSelectionList();
    RotateMovingPiece(m_ptMarker, angle);
    return 1;
}

int CZqZipSewTool::AdvanceMovingOffset(double typed)
{
    if (MovingEntryAt(m_MovingChain, m_dTrackLength + typed * 0.5, nullptr) < 0)
        return 0;
    m_dMovingOffset += typed;
    return 1;
}

void CZqZipSewTool::StepMarker(double d)
{
    if (!m_bMarker)
        return;
    QList<const CZqCurve *> curves;
    // Null curves are kept in the list so that its indices match those of m_FixedChain.
    for (int i = 0; i < m_FixedChain.size(); ++i)
        curves << ChainCurve(m_FixedChain, i);
    const CZqPoint saved = m_ptMarker;
    const int savedSegment = m_nSegment;
    CZqPoint marker = m_ptMarker;
    if (!MoveMarker(m_FixedChain, curves, m_nSegment, marker, d))
        return;
    SetMarker(marker);
    // MoveMarker may have gone on to another segment, so a failed placement puts back both the
    // segment and the marker, in step with the unmoved piece.
    if (!PlaceMovingPiece(0.0)) {
        m_nSegment = savedSegment;
        SetMarker(saved);
    }
}

void CZqZipSewTool::ApplyTypedOffset()
{
    if (!m_bMarker || m_pLayer->GetZsBsApt().size() != 2)
        return;
    m_CmdOpCp.DelInvalidStruFJW();
    ZqList<StruFbJbWid> &cached = m_pLayer->GetStFJWCopyApt();
    // Removes repeated jb and fb pairs and keeps the first of each: A, B, A, A becomes A, B.
    // Running j from the end keeps the indices still to be visited valid after a removal.
    for (int i = 0; i < cached.size(); ++i)
        for (int j = cached.size() - 1; j > i; --j)
            if (IsSameElement(cached.at(i).jb, cached.at(j).jb) &&
                IsSameElement(cached.at(i).fb, cached.at(j).fb))
                cached.removeAt(j);
    const double typed = GetInputValue(1);
    if (std::fabs(typed) > 1e-16)
        PlaceMovingPiece(typed);
}

void CZqZipSewTool::ClearSeamCurves()
{
    m_pLayer->GetZsBsApt().clear();
    m_pLayer->GetZsBsApt().squeeze();
}

// Groups and texts are passed over without a state of their own. An unknown kind brings up the
// message, and the loop goes on with the rest.
void CZqZipSewTool::SetZipSewStates(const RefList &list, int state)
{
    for (const QOELEMENTINFO &ref : list) {
        switch (ref.kind) {
        case ZQ_KIND_CURVE:
        case ZQ_KIND_CIRCLE:
        case ZQ_KIND_PART:
            if (CZqBase *element = m_pLayer->GetElementByInfo(ref))
                element->SetZipSewState(state);
            break;
        case ZQ_KIND_GROUP:
        case ZQ_KIND_TEXT:
            break;
        default:
            AfxReportFormB(QStringLiteral("Some unknown entity types are discovered during ZipSew!"));
            break;
        }
    }
}

// Undoes the walk by geometry, from where the first moving edge lies now. Its start is shifted
// back to m_ptMovStart, then the piece is turned about that point until the end meets m_ptMovEnd.
// For an edge first at (0, 0)-(10, 0) and now at (5, 5)-(5, 15), the shift leaves the end at (0,
// 10) and a quarter turn takes it to (10, 0).
void CZqZipSewTool::RestoreMovingPiece()
{
    const CZqCurve *first = ChainCurve(m_MovingChain, 0);
    if (!first)
        return;
    const CZqPoint s = WalkStart(*first, m_nFirstMovDir);
    CZqPoint e = WalkEnd(*first, m_nFirstMovDir);
    MoveMovingPiece(s, m_ptMovStart);
    // e was read before the move, so it is given the same shift by hand.
    e.x += m_ptMovStart.x - s.x;
    e.y += m_ptMovStart.y - s.y;
    RotateMovingPiece(m_ptMovStart, GetAngleBetween(m_ptMovStart, e, m_ptMovEnd) * kDegreesPerRadian);
    m_Info.Clear();
    StoreRecord();
    ClearSeamCurves();
    ClearMarker();
}

// Gives the line's direction against the positive x axis, taken from a helper point 10 to the
// right of its start, and the middle between its ends. Negative angles gain 360, so -90 becomes
// 270. On false neither output is written.
bool CZqZipSewTool::GrainLineOf(const CQoGroup *group, double &degrees, CZqPoint &mid) const
{
    const CZqCurve *line = m_CmdOpCp.GetMainBuWenL(m_CmdOpCp.GetBuWenLInfo(group));
    if (!line)
        return false;
    const CZqPoint &s = line->m_ptArray.first();
    const CZqPoint &e = line->m_ptArray.last();
    degrees = GetAngleBetween(s, CZqPoint(s.x + 10.0, s.y, 0.0), e) * kDegreesPerRadian;
    if (degrees < 0.0)
        degrees += 360.0;
    mid = CZqPoint((s.x + e.x) / 2.0, (s.y + e.y) / 2.0, 0.0);
    return true;
}

// Records what Alt+K needs to bring the moving piece home. Both first edges must be curves that
// belong to a piece, a mark of -1 meaning none; otherwise nothing is recorded.
void CZqZipSewTool::RecordSeamMarks()
{
    if (m_FixedChain.isEmpty() || m_MovingChain.isEmpty() || m_FixedChain.first().ref.kind != ZQ_KIND_CURVE ||
        m_MovingChain.first().ref.kind != ZQ_KIND_CURVE)
        return;
    const CZqCurve *fixed = ChainCurve(m_FixedChain, 0);
    const CZqCurve *moving = ChainCurve(m_MovingChain, 0);
    if (!fixed || !moving)
        return;
    const int f = fixed->GetSameCpMark();
    const int m = moving->GetSameCpMark();
    CQoGroup *fixedPiece = f == -1 ? nullptr : m_CmdOpCp.GetCpGrp(f);
    CQoGroup *movingPiece = m == -1 ? nullptr : m_CmdOpCp.GetCpGrp(m);
    if (!fixedPiece || !movingPiece)
        return;
    double angle = 0.0;
    CZqPoint movingMid, fixedMid = m_CmdOpCp.GetBWLMidPt(fixedPiece);
    // The start angle is measured as the return measures it: from the main grain line.
    if (!GrainLineOf(movingPiece, angle, movingMid) || fixedMid.IsInfPt())
        return;
    // Stored as the way from the moving middle to the fixed one: (100, 50) and (30, 20) give (70,
    // 30). ReturnMovingPiece subtracts it from the fixed piece's middle at that time, so a fixed
    // piece now at (110, 50) gives the target (40, 20).
    m_Info.SetPtMov(CZqPoint(fixedMid.x - movingMid.x, fixedMid.y - movingMid.y, 0.0));
    m_Info.SetFixMark(f);
    m_Info.SetMovMark(m);
    m_Info.SetZSFlag(1);
    m_Info.SetOriCpAng(angle);
    // A chain may run over several pieces, so the marks of all its curves are kept, not just the
    // first.
    for (int i = 0; i < m_MovingChain.size(); ++i)
        if (const CZqCurve *curve = ChainCurve(m_MovingChain, i))
            m_Info.AddMovMark(curve->GetSameCpMark());
    for (int i = 0; i < m_FixedChain.size(); ++i)
        if (const CZqCurve *curve = ChainCurve(m_FixedChain, i))
            m_Info.AddFixMark(curve->GetSameCpMark());
    StoreRecord();
}

// Keys pressed with Alt arrive as WM_SYSKEYDOWN and so are handled here, not in OnKeyDown. The
// base class gets the message afterwards in any case.
int CZqZipSewTool::PreTranslateMessage(WindowMessage *message)
{
    if (!message || message->message != WM_SYSKEYDOWN || !m_pLayer)
        return CZqToolObject::PreTranslateMessage(message);
    switch (static_cast<int>(message->wParam)) {
    case kAltK:
        // The order counts. The lines are shared out while the pieces still lie together, and
        // before ReturnMovingPiece clears the record that names them. Undo is released ahead of
        // CommitEdit, which stores the whole result as one step.
        m_pLayer->SetReDoState(0);
        DistributeCutLines();
        ReturnMovingPiece();
        Reset();
        m_pLayer->OnClsState(0);
        ResetOpMode();
        CommitEdit();
        Refresh();
        break;
    case VK_OEM_4:
        m_dStep = StepDown(m_dStep);
        break;
    case VK_OEM_6:
        m_dStep = StepUp(m_dStep);
        break;
    default:
        break;
    }
    return CZqToolObject::PreTranslateMessage(message);
}

// Copies each candidate line into the pieces it crosses, then deletes the drawn originals. The
// pieces come from the layer's record and not from the chains, so this also works when the chains
// are empty.
void CZqZipSewTool::DistributeCutLines()
{
    RefList lines;
    m_RegionFinder.CollectCandidateLines(lines, 1);
    const CZipSewInfo record = m_pLayer->GetZipSewInfo();
    if (lines.isEmpty() || record.GetZSFlag() == 0)
        return;
    const QList<CZqCurve *> curves = m_CmdOpCp.GetCurAryByInfoAry(lines);
    QList<int> marks;
    for (int mark : record.GetAllFixMark() + record.GetAllMovMark())
        if (!marks.contains(mark))
            marks << mark;
    QList<int> picked;
    for (int mark : marks)
        DistributeToPiece(mark, curves, picked);
    // Deleting waits until all pieces are served, since they clip the same curves. A line clipped
    // by two pieces is picked twice but listed once, and the references are gathered before the
    // first deletion, so no curve pointer is used after it.
    RefList doomed;
    for (int index : picked)
        if (index >= 0 && index < curves.size()) {
            const QOELEMENTINFO ref = GetInfoBy3Val(curves.at(index)->GetID(), ZQ_KIND_CURVE, 0);
            if (!ContainsRef(ref, doomed))
                doomed.append(ref);
        }
    for (const QOELEMENTINFO &ref : doomed)
        m_pLayer->DaoDelete(ref.id, ref.kind);
}

void CZqZipSewTool::DistributeToPiece(int mark, const QList<CZqCurve *> &lines, QList<int> &picked)
{
    CQoGroup *piece = mark == -1 ? nullptr : m_CmdOpCp.GetCpGrp(mark);
    if (!piece)
        return;
    RefList outlineRefs = piece->GetSameCpInfo().GetJbInfo();
    if (piece->GetSymCpFlag())
        outlineRefs.append(piece->GetSymCpInfo().GetJbInfo());
    // The clip works on copies: sorting reverses curves and inserting points makes polylines,
    // neither of which may change the piece's own outline.
    QList<CZqCurve> copies;
    for (const CZqCurve *curve : m_CmdOpCp.GetCurAryByInfoAry(outlineRefs))
        copies << *curve;
    // These pointers lead into copies, which must not grow or shrink from here on. Sorting
    // rearranges the pointers, and outline then takes the curves over in that order.
    QList<CZqCurve *> chain;
    for (CZqCurve &copy : copies)
        chain << &copy;
    SortCloseCurves(chain);
    QList<CZqCurve> outline;
    for (CZqCurve *curve : chain) {
        if (curve->GetPtSize() > 2 && curve->GetIsInSertPt() == 0)
            curve->NewInsertPt(35, 3, 30, 1);
        outline << *curve;
    }
    QList<CZqCurve> parts;
    for (int i = 0; i < lines.size(); ++i) {
        // A copy is clipped so that the drawn line is still whole for the next piece.
        CZqCurve copy = *lines.at(i);
        if (m_InsertCross.ClipCurveToOutline(parts, outline, copy, i == 0 ? 1 : 0))
            picked << i;
    }
    RefList added;
    // parts has gathered the clipped stretches of all the lines, and they join the piece in one go
    // under its mark.
    m_InsertCross.AddInnerLines(added, parts, mark);
}

// Takes the moving pieces home from the layer's record alone, with no need of the chains or start
// points. If a piece or its grain line can't be found the move is skipped, but the record, the
// states and the marker are still cleared.
void CZqZipSewTool::ReturnMovingPiece()
{
    CZipSewInfo record = m_pLayer->GetZipSewInfo();
    if (record.GetZSFlag() == 0)
        return;
    CQoGroup *fixedPiece = record.GetFixMark() == -1 ? nullptr : m_CmdOpCp.GetCpGrp(record.GetFixMark());
    CQoGroup *movingPiece = record.GetMovMark() == -1 ? nullptr : m_CmdOpCp.GetCpGrp(record.GetMovMark());
    double present = 0.0;
    CZqPoint current;
    const CZqPoint fixedMid = fixedPiece ? m_CmdOpCp.GetBWLMidPt(fixedPiece) : CZqPoint();
    if (fixedPiece && movingPiece && !fixedMid.IsInfPt() && GrainLineOf(movingPiece, present, current)) {
        // The turn still missing: recorded at 90 and now at 120 gives -30. After the shift the
        // grain line's middle lies on target, so turning about target leaves it there.
        const double turn = record.GetOriCpAng() - present;
        const CZqPoint target(fixedMid.x - record.GetPtMov().x, fixedMid.y - record.GetPtMov().y, 0.0);
        RefList pieces;
        // Takes in the pieces of all moving edges, each once, so that a piece with two edges in
        // the chain is not moved twice.
        for (int mark : record.GetAllMovMark())
            if (CQoGroup *group = m_CmdOpCp.GetCpGrp(mark))
                AppendOnce(pieces, GetInfoBy3Val(group->GetID(), ZQ_KIND_GROUP, 0));
        m_PlainList.clear();
        const CZqPoint v(target.x - current.x, target.y - current.y, 0.0);
        m_GroupMove.MoveGroups(pieces, &v);
        ClearSelectionList();
        m_Rotate.RotateSelection(target, turn, pieces, m_PlainList);
    }
    record.Clear();
    m_Info.Clear();
    StoreRecord();
    // Goes through the whole layer because m_MovingElements may be empty by the time the walk is
    // finished.
    for (int i = 0; i < m_pLayer->GetCurveApt().GetSize(); ++i)
        m_pLayer->GetCurveApt()[i].SetZipSewState(0);
    for (int i = 0; i < m_pLayer->GetCircleApt().GetSize(); ++i)
        m_pLayer->GetCircleApt()[i].SetZipSewState(0);
    for (int i = 0; i < m_pLayer->GetPartApt().GetSize(); ++i)
        m_pLayer->GetPartApt()[i].SetZipSewState(0);
    ClearSeamCurves();
    ClearMarker();
}

ToolEntry CZqZipSewTool::PressEntry()
{
    return {.row = {24, "CZqZipSewView", "拼接绘画", ToolRow::PenFailed, 11018},
            .currentCommand = 15,
            .cells = {{.entry = -1, .label = "拼接绘画", .inputBar = 13, .commands = {32940}}},
            .paneCommands = {{.command = 33007, .inputSetup = 13}}};
}
