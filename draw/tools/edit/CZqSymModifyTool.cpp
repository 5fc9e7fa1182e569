/*
 * Edits selected curves together with mirrored partners, keeping vertex i of one the image of
 * vertex i of the other. Flags carry the stages: a right click with a selection starts the run,
 * two left clicks fix the axis and build the pairs, then drags, adds and deletes change both
 * curves of a pair. Those point edits go through PickPair, which stores the current curve and its
 * partner by id, while the box delete walks the pairs itself. Matching indexes hold it all
 * together, so a vertex inserted or removed on one side needs the same on the other.
 */
#include "CZqSymModifyTool.h"

#include "KeyCodes.h"
#include "LocalCurveEdit.h"
#include "MirrorGeometry.h"
#include "MoveGeometry.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqPointGeometry.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr unsigned SymKeyShift = 16;
constexpr unsigned SymKeyControl = 17;
constexpr unsigned SymKeyEscape = 27;
constexpr unsigned SymKeyDelete = 46;
constexpr double SymPickRadius = 5.0;
constexpr double SymDragRadius = 5.0;
// Adding and deleting first go through PickPair, so a click has to lie within the pick radius of 5
// from a curve before these tolerances count.
constexpr double SymAddTolerance = 3.0;
constexpr double SymDeleteTolerance = 6.0;

// The infinite point stands for "not picked yet"; the axis stages are told apart by which of the
// two axis points is still infinite.
bool HasSymPoint(const CZqPoint &pt)
{
    return !pt.IsInfPt();
}

// The first index at which the two vertex lists differ (the shorter list's size when one is
// the other with points appended).
int FirstDifference(const ZqList<CZqPoint> &a, const ZqList<CZqPoint> &b)
{
    // Exact comparison is enough here because the lists compared start as copies of one another.
    // With A B C against A X B C the result is 1; with A B C against A B C D it is 3, the index of
    // the appended point.
    const int n = std::min(a.GetSize(), b.GetSize());
    for (int i = 0; i < n; ++i)
        if (a.at(i).x != b.at(i).x || a.at(i).y != b.at(i).y)
            return i;
    return n;
}

} // namespace

CZqSymModifyTool::CZqSymModifyTool()
{
    Reset();
}

CZqSymModifyTool::~CZqSymModifyTool()
{
    // Closed while running: ends as Esc does; kept edits of the sources are stored by the next
    // snapshot (the view is going, so no step is committed through it).
    if (m_bStarted && m_pLayer)
        Abandon(false);
    Reset();
}

int CZqSymModifyTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

// Empties the pairs and the starting bytes too, so whatever needs them, FinishDelete or the
// restore in Abandon, has to run first.
void CZqSymModifyTool::Reset()
{
    m_bStarted = m_bAxisDone = m_bOrthogonal = m_bBoxMode = 0;
    m_bAddArmed = m_bPairPicked = m_bDragged = m_bBoxActive = 0;
    m_ptAxisA.Clear();
    m_ptAxisB.Clear();
    m_ptDown.Clear();
    m_ptHover.Clear();
    m_nCurrent = m_nPartner = -1;
    m_pairs.clear();
    m_joined.clear();
    m_joinedPartners.clear();
    m_box.Clear();
    m_box.SetPenStyle(2);
    m_box.SetColor(0xFF00FF);
    m_fEndTolerance = 5.0f;
    m_startBytes.clear();
    m_crosses.Reset();
}

// Gives null for a negative id, and callers also test for a curve that can't be found.
CZqCurve *CZqSymModifyTool::Curve(int id) const
{
    return id < 0 ? nullptr : GetCurve(id, ZQ_KIND_CURVE, 0);
}

CZqPoint CZqSymModifyTool::Mirrored(const CZqPoint &pt) const
{
    CZqPoint image = pt;
    MirrorPoint(m_ptAxisA, m_ptAxisB, image);
    return image;
}

void CZqSymModifyTool::Draw(QPainter *painter)
{
    if (m_bBoxActive && m_bBoxMode)
        m_box.Draw(painter, 1.0, ZQRECT());
    // Between the two axis clicks a line runs from the first point to the hover point, which
    // OnMouseMove keeps up to date.
    if (HasSymPoint(m_ptAxisA) && !HasSymPoint(m_ptAxisB) && HasSymPoint(m_ptHover)) {
        QPen pen(Qt::black, 1);
        // A cosmetic pen stays one pixel wide at every zoom.
        pen.setCosmetic(true);
        painter->save();
        painter->setPen(pen);
        painter->drawLine(QPointF(m_ptAxisA.x, m_ptAxisA.y), QPointF(m_ptHover.x, m_ptHover.y));
        painter->restore();
    }
    if (!m_bAxisDone)
        return;
    // Holds pointers to the curves' own vertex arrays, so the crosses show the present points
    // without copying them.
    QList<const QList<CZqPoint> *> points;
    for (const Pair &pair : m_pairs)
        for (int id : {pair.source, pair.mirror})
            if (const CZqCurve *curve = Curve(id))
                points.append(&curve->m_ptArray);
    m_crosses.Draw(painter, points, 65280, 0xFFFF00, 1.6);
}

int CZqSymModifyTool::OnRButtonDown(unsigned flags, ZQPOINT point)
{
    if (!m_pLayer)
        return 0;
    // The first right click starts the run if either selection list holds something; otherwise it
    // is left unhandled.
    if (!m_bStarted) {
        if (m_pLayer->GetLInfoApt().isEmpty() && m_pLayer->GetDragInfoApt().isEmpty())
            return 0;
        m_bStarted = 1;
        // The bytes are kept only when they match the last undo step, since Abandon restores them
        // as that step's state. Empty bytes make Abandon delete the mirrors instead.
        m_startBytes = m_pLayer->IsSnapshotCurrent() ? m_pLayer->ToQodBytes() : QByteArray();
        OpMode().current = kOpMode;
        m_pLayer->SetReDoState(kUndoBlock);
    }
    // The starting click ends here as well, and so do further right clicks until the axis is
    // complete.
    if (!m_bAxisDone)
        return 1;
    // The modifiers are tested before box mode because pressing Shift also switches box mode on.
    // With Shift held the click finishes the tool; with Shift pressed and let go, it tries to
    // delete the point pair under it, and a miss goes on to finish.
    if (flags & MK_SHIFT) {
        FinishDelete(Side::Mirror);
    } else if (flags & MK_CONTROL) {
        FinishDelete(Side::Source);
    } else if (m_bBoxMode && DeletePointPair(CZqPoint(point.x, point.y, 0.0))) {
        Refresh();
        return 1;
    }
    Finish();
    return 1;
}

// A side to be dropped must be deleted before this call, as the pairs are gone after Reset. The
// undo block is lifted before the edit is committed.
void CZqSymModifyTool::Finish()
{
    Reset();
    ResetOpMode();
    m_pLayer->SetReDoState(0);
    m_pLayer->OnClsState(0);
    CommitEdit();
    Refresh();
}

void CZqSymModifyTool::Abandon(bool commit)
{
    // Untouched sources: the drawing goes back to the state its last undo step holds (the
    // mirrors' ids included). Edited ones stay without their mirrors and get their own step.
    const bool restored = !m_startBytes.isEmpty() && SourcesUnchanged() &&
                          m_pLayer->FromQodBytes(m_startBytes) && m_pLayer->AcceptRestored(m_startBytes);
    // The mirrors are found through the pairs, so this comes before Reset.
    if (!restored)
        FinishDelete(Side::Mirror);
    Reset();
    ResetOpMode();
    m_pLayer->SetReDoState(0);
    m_pLayer->OnClsState(0);
    // Nothing edited (the selection aside): no step.
    if (!restored && commit && !m_pLayer->IsSnapshotCurrent())
        CommitEdit();
}

// Edits made on a mirror count as well, because they are carried over to its source. Without pairs
// the answer is true, so leaving before the axis is set can also restore the start.
bool CZqSymModifyTool::SourcesUnchanged() const
{
    for (const Pair &pair : m_pairs) {
        const CZqCurve *source = Curve(pair.source);
        // The size test is needed for appended points: with 3 points at the start and a fourth
        // added behind them, FirstDifference gives 3, which equals the old size.
        if (!source || source->GetPtSize() != pair.sourceStart.GetSize() ||
            FirstDifference(source->m_ptArray, pair.sourceStart) != pair.sourceStart.GetSize())
            return false;
    }
    return true;
}

void CZqSymModifyTool::OnLButtonDown(unsigned, ZQPOINT point)
{
    // Kept in each mode: the release compares itself with this point to tell a click from a drag,
    // and a drag picks its pair here.
    m_ptDown = CZqPoint(point.x, point.y, 0.0);
    if (!m_bBoxMode)
        return;
    // The mode is put back by the release that closes the box.
    m_nSavedOpMode = OpMode().current;
    OpMode().current = kOpMode;
    m_box.Clear();
    m_box.SetStartPt(m_ptDown);
    m_bBoxActive = 1;
}

void CZqSymModifyTool::OnMouseMove(unsigned flags, ZQPOINT point)
{
    const CZqPoint pt(point.x, point.y, 0.0);
    if (HasSymPoint(m_ptAxisA) && !HasSymPoint(m_ptAxisB)) {
        // PickAxisPoint passes its point through the same call with the same flag, so the axis
        // falls where the line was shown.
        m_ptHover = QoDZC(m_ptAxisA, pt, m_bOrthogonal);
        Refresh();
    }
    if (m_bAxisDone && (flags & MK_LBUTTON) && !m_bBoxMode) {
        DragPoint(pt);
        Refresh();
    }
    if (m_bBoxActive && m_bBoxMode) {
        m_box.SetEndPt(pt);
        Refresh();
    }
}

void CZqSymModifyTool::OnLButtonUp(unsigned, ZQPOINT point)
{
    const CZqPoint up(point.x, point.y, 0.0);
    if (m_bStarted && !m_bAxisDone)
        PickAxisPoint(up);
    // DragPoint picks only when no pair is picked, so without this the next drag would go on
    // moving the old pair.
    if (m_bDragged) {
        m_bPairPicked = 0;
        m_nCurrent = m_nPartner = -1;
    }
    // A release within 1 of the press counts as a click; a longer movement adds nothing and leaves
    // the add armed.
    if (m_bAddArmed && m_bAxisDone && Is2PtEqual(up, m_ptDown, 1.0))
        AddPointPair(up);
    // Both flags are needed: Shift pressed while the button is already down opens no box, and box
    // mode waits for the next press. One box ends the mode.
    if (m_bBoxMode && m_bBoxActive) {
        DeleteBoxedPoints();
        m_box.Clear();
        m_bBoxActive = m_bBoxMode = 0;
        OpMode().current = m_nSavedOpMode;
        Refresh();
    }
}

void CZqSymModifyTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == SymKeyShift) {
        m_bBoxMode = 1;
    } else if (key == SymKeyControl) {
        // Ctrl has two uses: with the axis set it arms one add, before that it toggles the
        // orthogonal axis.
        if (m_bAxisDone)
            m_bAddArmed = 1;
        else
            m_bOrthogonal = m_bOrthogonal ? 0 : 1;
    } else if ((key == SymKeyEscape || key == SymKeyDelete) && m_pLayer) {
        Abandon(true);
    }
    Refresh();
}

void CZqSymModifyTool::PickAxisPoint(const CZqPoint &up)
{
    if (HasSymPoint(m_ptAxisB) || !Is2PtEqual(up, m_ptDown, 1.0))
        return;
    if (!HasSymPoint(m_ptAxisA)) {
        m_ptAxisA = m_ptHover = up;
        return;
    }
    // A second point within 1 of the first gives no usable direction, so the tool keeps waiting
    // for another click.
    if (Is2PtEqual(up, m_ptAxisA, 1.0))
        return;
    // Both axis points must be set before CreateMirrors, which reflects across the line through
    // them.
    m_ptAxisB = QoDZC(m_ptAxisA, up, m_bOrthogonal);
    CreateMirrors();
    m_bAxisDone = 1;
    Refresh();
}

void CZqSymModifyTool::CreateMirrors()
{
    RefList selection = m_pLayer->GetLInfoApt();
    for (const QOELEMENTINFO &info : m_pLayer->GetDragInfoApt())
        selection.append(info);
    // A curve may stand in both selection lists; without this it would get two mirrors.
    RemoveDuplicateRefs(selection);
    for (const QOELEMENTINFO &info : selection) {
        if (info.kind != ZQ_KIND_CURVE)
            continue;
        const CZqCurve *source = Curve(info.id);
        if (!source)
            continue;
        // The mirror starts as a full copy, so it takes over the source's other properties and its
        // vertex order.
        CZqCurve mirror = *source;
        MirrorCurveWithCentre(m_ptAxisA, m_ptAxisB, mirror);
        // A source's mark of 0 or more is not carried over to the mirror.
        if (mirror.GetSameCpMark() >= 0) {
            mirror.SetSameCpMark(-1);
            mirror.SetLineMode(1, 1);
        }
        m_pairs.append({info.id, m_pLayer->AddCurve(mirror), source->m_ptArray});
    }
    // Keys reach the selection tool first: its Delete must not take the sources.
    m_pLayer->OnClsState(0);
}

bool CZqSymModifyTool::PickPair(const CZqPoint &pt)
{
    m_joined.clear();
    m_joinedPartners.clear();
    for (const Pair &pair : m_pairs) {
        for (Side side : {Side::Source, Side::Mirror}) {
            const int hitId = side == Side::Source ? pair.source : pair.mirror;
            CZqCurve *hit = Curve(hitId);
            // The hit test gets its own copy, so the end tests below compare the point as it was
            // given.
            CZqPoint probe = pt;
            if (!hit || !hit->IsNearPt(probe, SymPickRadius, 1, 0))
                continue;
            m_nCurrent = hitId;
            m_nPartner = side == Side::Source ? pair.mirror : pair.source;
            m_bPairPicked = Curve(m_nPartner) != nullptr;
            // Away from both ends no other curve can join, so the hit curve moves alone with its
            // partner.
            if (!Is2PtEqual(pt, hit->m_ptArray.first(), m_fEndTolerance) &&
                !Is2PtEqual(pt, hit->m_ptArray.last(), m_fEndTolerance))
                return true;
            for (const Pair &other : m_pairs) {
                if (other.source == pair.source)
                    continue;
                // The two joined lists run in step. If sources 1 and 2 with mirrors 11 and 12 meet
                // at a corner, a hit on 11 there gives current 11, partner 1, joined 12 and joined
                // partner 2.
                const int sameSide = side == Side::Source ? other.source : other.mirror;
                const CZqCurve *joined = Curve(sameSide);
                if (joined && joined->GetPtSize() > 0 &&
                    (Is2PtEqual(pt, joined->m_ptArray.first(), m_fEndTolerance) ||
                     Is2PtEqual(pt, joined->m_ptArray.last(), m_fEndTolerance))) {
                    m_joined.append(sameSide);
                    m_joinedPartners.append(side == Side::Source ? other.mirror : other.source);
                }
            }
            return true;
        }
    }
    m_nCurrent = m_nPartner = -1;
    m_bPairPicked = 0;
    return false;
}

void CZqSymModifyTool::DragWithPartner(int curveId, int partnerId, const CZqPoint &pt)
{
    CZqCurve *curve = Curve(curveId);
    CZqCurve *partner = Curve(partnerId);
    if (!curve || !partner)
        return;
    const int i = curve->MouseDrag(pt, SymDragRadius);
    // A negative index means no vertex was dragged, and one beyond the partner's end has no
    // counterpart; both leave the partner as it is.
    if (i < 0 || i >= partner->GetPtSize())
        return;
    // Reflects the vertex as the curve now stores it, not the mouse point. With the axis on x = 0,
    // a vertex dragged to (10, 5) puts the partner's at (-10, 5).
    partner->m_ptArray[i] = Mirrored(curve->GetPoint(i));
    partner->MarkChanged();
}

void CZqSymModifyTool::DragPoint(const CZqPoint &pt)
{
    // Picks at the press point, since the mouse may have left the curve by the first move. The
    // pick then holds until the release.
    if (!m_bPairPicked)
        PickPair(m_ptDown);
    if (!m_bPairPicked)
        return;
    QList<CZqCurve *> moving{Curve(m_nCurrent), Curve(m_nPartner)};
    for (int j = 0; j < m_joined.size(); ++j)
        moving << Curve(m_joined.at(j)) << Curve(m_joinedPartners.at(j));
    // The step moves a vertex of each of those curves: the view draws only about them afresh.
    LocalCurveEdit edit(GetView(), moving);
    DragWithPartner(m_nCurrent, m_nPartner, pt);
    for (int j = 0; j < m_joined.size(); ++j)
        DragWithPartner(m_joined.at(j), m_joinedPartners.at(j), pt);
    m_bDragged = 1;
}

void CZqSymModifyTool::AddPointPair(const CZqPoint &pt)
{
    // A miss leaves the add armed for another click.
    if (!PickPair(pt))
        return;
    CZqCurve *curve = Curve(m_nCurrent);
    CZqCurve *partner = Curve(m_nPartner);
    const ZqList<CZqPoint> before = curve->m_ptArray;
    // The partner must still have the old count, otherwise the index found below would not fit it.
    if (curve->AddPoint(pt, SymAddTolerance) && curve->GetPtSize() == before.GetSize() + 1 &&
        partner->GetPtSize() == before.GetSize()) {
        // Comparing with the old list shows where the point went: A B C turned into A X B C gives
        // 1, and the image of X is inserted at 1.
        const int i = FirstDifference(before, curve->m_ptArray);
        partner->m_ptArray.insert(i, Mirrored(curve->GetPoint(i)));
        partner->MarkChanged();
    }
    m_bPairPicked = m_bAddArmed = 0;
    Refresh();
}

bool CZqSymModifyTool::DeletePointPair(const CZqPoint &pt)
{
    if (!PickPair(pt))
        return false;
    CZqCurve *curve = Curve(m_nCurrent);
    CZqCurve *partner = Curve(m_nPartner);
    const ZqList<CZqPoint> before = curve->m_ptArray;
    if (curve->DeletePoint(pt, SymDeleteTolerance) && partner->GetPtSize() == before.GetSize()) {
        // The shortened list comes first: A B C D without B gives 1, and without D gives 3, in
        // both cases the index to remove from the partner.
        const int i = FirstDifference(curve->m_ptArray, before);
        partner->m_ptArray.removeAt(i);
        partner->MarkChanged();
    }
    m_bPairPicked = m_bBoxMode = 0;
    // A hit counts as handled even if no vertex was near enough to go, so the right click doesn't
    // finish the tool.
    return true;
}

void CZqSymModifyTool::DeleteBoxedPoints()
{
    for (const Pair &pair : m_pairs) {
        CZqCurve *source = Curve(pair.source);
        CZqCurve *mirror = Curve(pair.mirror);
        if (!source || !mirror)
            continue;
        bool removed = false;
        // Testing both curves lets the box lie over either side; a vertex caught on one is removed
        // from both.
        for (CZqCurve *tested : {source, mirror}) {
            // The first and last vertices are kept. After a removal j stays, because the next
            // vertex has moved into its place: with 1 and 2 boxed out of 0 to 4, both are removed
            // at j = 1.
            for (int j = 1; j < tested->GetPtSize() - 1;) {
                if (!m_box.IsPtInRect(tested->GetPoint(j)) || j >= source->GetPtSize() - 1 ||
                    j >= mirror->GetPtSize() - 1) {
                    ++j;
                    continue;
                }
                source->m_ptArray.removeAt(j);
                mirror->m_ptArray.removeAt(j);
                removed = true;
            }
        }
        if (removed) {
            source->MarkChanged();
            mirror->MarkChanged();
        }
    }
}

void CZqSymModifyTool::FinishDelete(Side side)
{
    // Clearing the selection first leaves the chosen side as the sole content of the list that
    // OnDeleteObjects works from.
    m_pLayer->OnClsState(0);
    RefList &doomed = m_pLayer->GetDragInfoApt();
    for (const Pair &pair : m_pairs)
        doomed.append(GetInfoBy3Val(side == Side::Mirror ? pair.mirror : pair.source, ZQ_KIND_CURVE, 0));
    if (!doomed.isEmpty())
        m_pLayer->OnDeleteObjects();
}

ToolEntry CZqSymModifyTool::PressEntry()
{
    return {.row = {18, "CZqSymModifyView", "对称操作", ToolRow::PenFailed},
            .currentCommand = 33136,
            .cells = {{.entry = 2,
                       .row = 2,
                       .column = 0,
                       .textId = 61882,
                       .label = "对称操作",
                       .pictures = {698, 697, 699, 701, 700},
                       .inputBar = 13,
                       .commands = {32939, 33076, 33136}}},
            .names = {{33136, "对称操作"}}};
}
