/*
 * Edits the nodes of one curve on a working copy and writes it back when the edit ends. A right
 * click while no operation mode is set picks the curve and copies it to m_working; presses, drags
 * and keys then change that copy, and the next right click commits it, unless delete mode is on
 * and it removes a node. The curve in the layer keeps its shape until the commit, so cancelling
 * just drops the copy. The pick takes the operation mode, snapping and the redo state, and each
 * way out has to give them back. Notches on the curve are placed anew before it is overwritten.
 */
#include "CZqPenAdjustTool.h"

#include "AdjustGeometry.h"
#include "CQoBaseView.h"
#include "CQoViewHost.h"
#include "KeyCodes.h"

#include "kernel/CQoGroup.h"
#include "kernel/CStorageFormat.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveVertexEdits.h"

#include <cmath>

namespace {

constexpr COLORREF kPickedColour = 0x969696;
constexpr int kDeleteRectPen = 2;
constexpr COLORREF kDeleteRectColour = 0xFF00FF;
constexpr int VK_A = 65;

void RemoveNumber(ZqList<int> &numbers, int number)
{
    numbers.removeAll(number);
}

void RemoveRef(RefList &list, const QOELEMENTINFO &info)
{
    // Compares id and kind but not sub, and removes every matching entry, so duplicates go too.
    list.removeIf(
        [&info](const QOELEMENTINFO &entry) { return entry.id == info.id && entry.kind == info.kind; });
}

} // namespace

CZqPenAdjustTool::CZqPenAdjustTool()
    : m_pickedRef(GetInfoBy3Val(-1, -1, -1)), m_pickedElement(GetInfoBy3Val(-1, -1, -1))
{
    Reset();
    m_bChanged = 0;
}

CZqPenAdjustTool::~CZqPenAdjustTool()
{
    // A view closed during an edit keeps the edit, without an undo step of its own.
    if (m_bEditing && IsCurrent() && m_pLayer) {
        // The notches come first because this fills m_working's notch list, which the assignment
        // below then carries into the layer's curve.
        ReseatNotches();
        if (CZqCurve *curve = PickedCurve()) {
            m_working.SetMeasState(0);
            *curve = m_working;
        }
        m_pLayer->SetReDoState(0);
        SetOpMode(-1);
    }
}

int CZqPenAdjustTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqPenAdjustTool::SetSnapping(int on)
{
    if (m_pView)
        m_pView->SetSnapEnabled(on);
}

CZqCurve *CZqPenAdjustTool::PickedCurve() const
{
    // Looked up from the reference on each call instead of keeping a pointer, which would not
    // outlast curves being added to or deleted from the layer.
    return GetCurve(m_pickedRef.id, m_pickedRef.kind, m_pickedRef.sub);
}

void CZqPenAdjustTool::NoteAdjustLine()
{
    // Just notes the need, and only for a curve whose line mode had one of the bits at the pick;
    // Commit() adds the line once the final shape is in the layer.
    if (m_nAdjustLineBits)
        m_bAdjustPending = 1;
}

// Leaves m_working, m_pickedRef, m_bAdjustPending and m_bChanged alone. Commit() relies on this:
// it resets first and writes the working copy back afterwards.
void CZqPenAdjustTool::Reset()
{
    m_ptBegin = m_ptEnd = m_ptPress = CZqPoint();
    m_pickedCopy.Clear();
    m_bDragged = m_bDeleteMode = m_bButtonDown = m_bEditing = m_bGroupMode = m_nGroupToggles = 0;
    m_nAdjustLineBits = 0;
    m_deleteRect = CZqRect(kDeleteRectPen, 1.0, kDeleteRectColour);
}

int CZqPenAdjustTool::TakePickedCurve()
{
    const RefList &right = m_pLayer->GetRInfoApt();
    if (right.isEmpty())
        return 0;
    // A copy of the first entry, since the selection lists are cleared while the edit still needs
    // the reference.
    const QOELEMENTINFO first = right.at(0);
    const CZqCurve *curve = GetCurve(first.id, first.kind, first.sub);
    if (!curve)
        return 0;
    m_pickedRef = first;
    m_pickedCopy = *curve;
    m_pickedCopy.SetColor(kPickedColour);
    // The mask covers two bits, 0x20000 and 0x4000; either one is enough for NoteAdjustLine().
    m_nAdjustLineBits = curve->GetLineMode() & 0x24000;
    return 1;
}

void CZqPenAdjustTool::RestorePickPoint()
{
    if (CZqBase *element = m_pLayer->GetElementByInfo(m_pickedElement))
        element->RestoreSelPosPt(m_pickPointBefore);
    // With the reference set to -1 a later call has no element left to restore.
    m_pickedElement = GetInfoBy3Val(-1, -1, -1);
}

void CZqPenAdjustTool::EndPick()
{
    // Undoes a pick that has already taken the operation mode but cannot be edited.
    RestorePickPoint();
    m_pLayer->GetRInfoApt().RemoveAll();
    m_pLayer->OnClsState(0);
    m_pLayer->SetReDoState(0);
    SetSnapping(1);
    SetOpMode(-1);
    Refresh();
}

void CZqPenAdjustTool::OnRButtonDown(unsigned, CZqPoint point)
{
    if (!m_pLayer)
        return;
    // -1 means that no gesture is open; with another tool's mode current, the click goes on to
    // Commit(), which then clears just this tool's own state.
    if (OpMode().current == -1) {
        const double radius = PixelToLayerLength(10.0);
        // Peeked before OnRSelect so that the element's selection point can be saved first; a
        // cancelled edit puts it back.
        m_pickedElement = m_pLayer->PeekSelect(point, radius);
        const CZqBase *hit = m_pLayer->GetElementByInfo(m_pickedElement);
        m_pickPointBefore = hit ? hit->GetSelPosPt() : CZqPoint();
        m_pickPointBefore.z = hit ? hit->GetSelPosPt().z : CZqPoint().z;
        if (!m_pLayer->OnRSelect(point, radius)) {
            Reset();
            Refresh();
            return;
        }
        SetOpMode(kAdjustOpMode);
        SetSnapping(0);
        ShowPrompt(kPromptEditing);
        m_pLayer->SetReDoState(CStorageFormat::kReDoBlocked);
        if (!TakePickedCurve()) {
            EndPick();
            return;
        }
        CZqCurve *curve = PickedCurve();
        // Copied before the measuring state is switched off on the layer's curve, then switched on
        // for the copy, so the measure follows the curve being edited.
        m_working = *curve;
        curve->SetMeasState(0);
        m_working.SetMeasState(1);
        m_bChanged = 0;
        m_bAdjustPending = 0;
        m_ptBegin = m_working.GetPoint(0);
        m_ptEnd = m_working.GetPoint(m_working.GetPtSize() - 1);
        // A plain two-point line has no inner node to drag, so with the host's setting on it gets
        // one where it was clicked. The click must be more than s, the length of 6 pixels, from
        // both ends: at one unit per pixel a click 4 units from an end adds nothing, one 20 units
        // from both may.
        if (m_working.GetPtSize() == 2 && Host().AutoAddPoint()) {
            const double s = 2.0 * PixelToLayerLength(3.0);
            if (PointDistance(point, m_ptBegin) > s && PointDistance(point, m_ptEnd) > s &&
                m_working.AddPoint(point, s))
                NoteAdjustLine();
        }
        // A curve that starts or ends at infinity is not edited; the pick is taken back before
        // m_bEditing is set.
        if (m_ptBegin.IsInfPt() || m_ptEnd.IsInfPt()) {
            EndPick();
            return;
        }
        m_bEditing = 1;
        return;
    }
    if (IsCurrent() && m_bDeleteMode) {
        NoteAdjustLine();
        // A hit removes one node, leaves delete mode and keeps the edit open. A miss falls through
        // to Commit() and so ends the edit.
        if (m_working.DeletePoint(point, 10.0)) {
            m_bChanged = 1;
            m_bDeleteMode = 0;
            Refresh();
            return;
        }
    }
    Commit();
}

void CZqPenAdjustTool::Commit()
{
    // Both are read before Reset(), which clears m_bEditing.
    const bool current = IsCurrent();
    const bool editing = m_bEditing;
    Reset();
    Refresh();
    if (!current)
        return;
    // Re-placing the notches adds curves: the edited curve is looked up after it.
    if (editing)
        ReseatNotches();
    if (CZqCurve *curve = editing ? PickedCurve() : nullptr) {
        m_working.SetMeasState(0);
        // Compared before the assignment, after which the two would be equal; an edit that moved
        // nothing leaves the fill areas alone.
        const bool changed = !AdjustGeometry::CurvesEqual(m_working, *curve);
        *curve = m_working;
        m_pLayer->DaoAdjustSiFang(curve->GetID());
        if (changed)
            m_pLayer->AdjustFillAreaAryCur(m_pickedRef, 1);
        if (m_bAdjustPending)
            AddAdjustLine(curve, m_pickedRef);
    }
    m_bAdjustPending = 0;
    // The selection is cleared before the step is stored: the drawing file holds the selection
    // lists, and undo and redo must not bring the picked curve's selection back.
    m_pLayer->OnClsState(0);
    CommitEdit();
    m_bChanged = 0;
    SetSnapping(1);
    m_pLayer->SetReDoState(0);
    Refresh();
    SetOpMode(-1);
    ShowPrompt(kPromptDone);
}

void CZqPenAdjustTool::CancelEdit()
{
    if (!m_pLayer || !IsCurrent())
        return;
    // The layer's curve still has its old shape, so there is nothing to copy back and no undo step
    // to store.
    if (CZqCurve *curve = PickedCurve())
        curve->SetMeasState(0);
    RestorePickPoint();
    m_working.Clear();
    m_bAdjustPending = 0;
    m_bChanged = 0;
    Reset();
    m_pLayer->SetReDoState(0);
    SetSnapping(1);
    SetOpMode(-1);
    m_pLayer->OnClsState(0);
    Refresh();
}

void CZqPenAdjustTool::OnLButtonDown(unsigned flags, ZQPOINT point)
{
    // Kept even outside an edit; the checks below decide whether the press counts.
    m_ptPress = CZqPoint(point);
    if (!m_bEditing)
        return;
    m_bButtonDown = 1;
    if (flags & MK_CONTROL) {
        // Ctrl adds a node where the curve is pressed, with the same 6-pixel reach as the
        // automatic node at the pick.
        if (m_working.AddPoint(m_ptPress, 2.0 * PixelToLayerLength(3.0)))
            NoteAdjustLine();
        m_bChanged = 1;
        Refresh();
    }
    if (m_bDeleteMode)
        m_deleteRect.SetStartPt(m_ptPress);
}

void CZqPenAdjustTool::OnMouseMove(unsigned flags, ZQPOINT point)
{
    if (!IsCurrent())
        return;
    const CZqPoint pt(point);
    if (m_bDeleteMode)
        m_deleteRect.SetEndPt(pt);
    // flags is 0 when no button or modifier is held, so a release that did not reach the tool does
    // not leave a node hanging on the mouse.
    if (!m_bButtonDown || flags == 0)
        return;
    m_bDragged = 1;
    NoteAdjustLine();
    if (!m_bDeleteMode) {
        if (m_bGroupMode) {
            m_working.MouseGroupMod(pt, m_ptPress);
        } else {
            const auto nearEnd = [&pt](const CZqPoint &end) {
                return std::fabs(pt.x - end.x) <= 2.0 && std::fabs(pt.y - end.y) <= 2.0;
            };
            // Snapping is on only while the mouse is within 2 units of an end node in both x and
            // y, so inner nodes move freely. With an end at (10, 10), the point (11.5, 8.5) snaps
            // and (12.5, 10) does not.
            SetSnapping(nearEnd(m_working.GetPoint(0)) ||
                        nearEnd(m_working.GetPoint(m_working.GetPtSize() - 1)));
            m_working.MouseDrag(pt, 6.0);
            m_bChanged = 1;
        }
    }
    Refresh();
}

void CZqPenAdjustTool::OnLButtonUp(unsigned, ZQPOINT)
{
    m_bButtonDown = 0;
    m_bDragged = 0;
    if (!m_bDeleteMode)
        return;
    // Delete mode serves one rectangle: the release applies it, replaces it with a fresh one and
    // turns the mode off, so Shift is needed again for the next.
    DeleteInnerNodes(m_working, m_deleteRect);
    m_deleteRect = CZqRect(kDeleteRectPen, 1.0, kDeleteRectColour);
    m_bDeleteMode = 0;
    m_bChanged = 1;
    Refresh();
}

void CZqPenAdjustTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (!IsCurrent())
        return;
    switch (static_cast<int>(key)) {
    case VK_SHIFT:
        // Stays on after Shift is let go, until a deletion or Reset() ends it.
        m_bDeleteMode = 1;
        break;
    case VK_ESCAPE:
        CancelEdit();
        break;
    case VK_A:
        ++m_nGroupToggles;
        // An odd count turns group mode on: the first A starts it, the second ends it. Reset()
        // puts the count to 0, so each edit begins with it off.
        m_bGroupMode = m_nGroupToggles % 2;
        break;
    default:
        break;
    }
    Refresh();
}

void CZqPenAdjustTool::Draw(QPainter *painter)
{
    if (!painter || !IsCurrent())
        return;
    const ZQRECT all{};
    // The picked curve in grey under the edit: the drawing keeps it unchanged until the commit.
    if (m_bEditing && m_pickedCopy.GetPtSize() >= 2)
        m_pickedCopy.Draw(painter, 1.0, all);
    if (m_working.GetPtSize() >= 2) {
        m_working.Draw(painter, 1.0, all);
        DrawReseatedNotches(painter);
    }
    if (m_deleteRect.IsComplete())
        m_deleteRect.Draw(painter, 1.0, all);
    CZqToolObject::Draw(painter);
}

// Previews what the commit will do: the notches are computed on the working copy by the same
// PlaceNotch call as in ReseatNotches(), but nothing goes into the layer.
void CZqPenAdjustTool::DrawReseatedNotches(QPainter *painter)
{
    if (!m_bEditing || !m_pLayer)
        return;
    const QString lengthText = Host().NotchLength();
    for (const QOELEMENTINFO &info : m_pLayer->GetDaoKouApt()) {
        const CZqCurve *notch = GetCurve(info.id, info.kind, info.sub);
        // Notches with a join marker are left out, as the commit does not place them anew either.
        if (!notch || notch->m_notch.joinMarker != 0 || !IsSameElement(notch->m_notch.host, m_pickedRef))
            continue;
        const AdjustGeometry::PlacedNotch at = AdjustGeometry::PlaceNotch(
            m_working, notch->m_notch.posOnHost, AdjustGeometry::NotchHalfLength(lengthText, *notch));
        if (!at.found)
            continue;
        CZqCurve shown(1, 0, 1.0, notch->GetColor());
        shown.m_ptArray.append(at.first);
        shown.m_ptArray.append(at.second);
        shown.Draw(painter, 1.0, ZQRECT{});
    }
}

void CZqPenAdjustTool::DetachNotches()
{
    const CZqCurve *curve = PickedCurve();
    // Without notches, or without a group mark of 0 or more, there are no piece entries to take
    // out.
    if (!curve || (curve->m_notch.notchIds.isEmpty() && curve->m_notch.endList.isEmpty()) ||
        curve->GetSameCpMark() < 0)
        return;
    CQoGroup *group = m_CmdOpCp.GetCpGrp(curve->GetSameCpMark());
    if (!group)
        return;
    for (const ZqList<int> *numbers : {&m_working.m_notch.notchIds, &m_working.m_notch.endList}) {
        for (int number : *numbers) {
            for (CSameCpInfo *piece : {&group->GetSameCpInfo(), &group->GetSymCpInfo()}) {
                // An entry is matched by the number of the notch curve it refers to. This has to
                // run before the old notches are deleted, since an entry whose curve is gone would
                // no longer match and would stay in the piece.
                piece->GetDaoKouInfo().removeIf([this, number](const QOELEMENTINFO &entry) {
                    const CZqCurve *notch = GetCurve(entry.id, entry.kind, entry.sub);
                    return notch && notch->m_notch.number == number;
                });
            }
        }
    }
}

void CZqPenAdjustTool::ReseatNotches()
{
    CQoViewHost &host = Host();
    const QString lengthText = host.NotchLength();
    const int lineProperty = host.NotchLineProperty();
    DetachNotches();
    CZqCurve *edited = PickedCurve();
    if (!edited)
        return;
    // The lists kept from here on are those in m_working; the caller's assignment replaces these
    // empty ones with them.
    edited->m_notch.notchIds.RemoveAll();
    edited->m_notch.endList.RemoveAll();
    RefList &layerNotches = m_pLayer->GetDaoKouApt();
    // The loop walks a copy, because new notches are appended to the layer's list with this curve
    // as host and would otherwise be met and placed again without end.
    RefList work = layerNotches;
    const QOELEMENTINFO pieceRef = m_CmdOpCp.GetCpGrpInfoByJbInfo(m_pickedRef);
    CQoGroup *group = pieceRef.id >= 0 ? GetGroup(pieceRef.id, pieceRef.kind, pieceRef.sub) : nullptr;
    CSameCpInfo *piece = group ? &group->GetSameCpInfo() : nullptr;
    // The references are taken out of the lists first and the curve itself is deleted last, so no
    // list is left pointing to it.
    const auto dropNotch = [&](const QOELEMENTINFO &info) {
        RemoveRef(layerNotches, info);
        RemoveRef(work, info);
        if (piece)
            RemoveRef(piece->GetDaoKouInfo(), info);
        m_pLayer->DaoDelete(info.id, ZQ_KIND_CURVE);
    };
    // The index moves on only when the entry stays. Dropping a from a, b, c at index 0 puts b at
    // 0, and an increment would skip it.
    for (int i = 0; i < work.GetSize();) {
        const QOELEMENTINFO info = work.at(i);
        if (info.kind != ZQ_KIND_CURVE) {
            ++i;
            continue;
        }
        CZqCurve *notch = GetCurve(info.id, info.kind, info.sub);
        if (!notch) {
            RemoveRef(layerNotches, info);
            work.removeAt(i);
            continue;
        }
        // A copy, since adding or deleting curves below may invalidate the pointer to the notch.
        const NotchData data = notch->m_notch;
        const bool placed = IsSameElement(data.host, m_pickedRef) && data.joinMarker == 0;
        const bool joinFirst = data.joinMarker != 0 && IsSameElement(data.firstCurve, m_pickedRef);
        const bool joinSecond = data.joinMarker != 0 && IsSameElement(data.secondCurve, m_pickedRef);
        if (placed) {
            const AdjustGeometry::PlacedNotch at = AdjustGeometry::PlaceNotch(
                m_working, data.posOnHost, AdjustGeometry::NotchHalfLength(lengthText, *notch));
            if (at.found) {
                CZqCurve made(notch->GetCurStyle(), 0, 1.0, notch->GetColor());
                made.m_ptArray.append(at.first);
                made.m_ptArray.append(at.second);
                if (group)
                    made.SetSameCpMark(group->GetSameCpMark());
                made.SetDaoKouState(1);
                // A negative line property means that none is set, and the old notch's colour is
                // used.
                made.SetLineProptyState(0, lineProperty >= 0 ? COLORREF(lineProperty) : notch->GetColor(),
                                        1.0, 0x8000);
                made.m_notch = data;
                // The new notch takes the next number from the layer's counter: with the counter
                // at 7 it becomes 8, is entered in m_working below, and the old number is struck
                // out after that.
                made.m_notch.number = ++m_pLayer->GetCounters().notch;
                made.m_notch.host = m_pickedRef;
                made.m_notch.name.clear();
                made.m_notch.value1 = 0;
                const QOELEMENTINFO madeRef = GetInfoBy3Val(m_pLayer->AddCurve(made), ZQ_KIND_CURVE, -1);
                layerNotches.append(madeRef);
                if (piece)
                    piece->AddDaoKouInfo(madeRef);
                m_working.m_notch.notchIds.append(made.m_notch.number);
            }
            // Runs in both cases: where PlaceNotch finds no place on the edited curve, the old
            // notch goes without a successor.
            dropNotch(info);
            RemoveNumber(m_working.m_notch.notchIds, data.number);
            continue;
        }
        if (joinFirst || joinSecond) {
            // A join notch is listed on two curves, in endList of its first and notchIds of its
            // second. If the edited curve is the first, the number leaves its endList and the
            // other curve's notchIds; if it is the second, the other way round. A number missing
            // from the edited curve's list leaves the notch as it is.
            ZqList<int> &own = joinFirst ? m_working.m_notch.endList : m_working.m_notch.notchIds;
            if (own.contains(data.number)) {
                RemoveNumber(own, data.number);
                const QOELEMENTINFO other = joinFirst ? data.secondCurve : data.firstCurve;
                if (CZqCurve *otherCurve = GetCurve(other.id, other.kind, other.sub)) {
                    RemoveNumber(joinFirst ? otherCurve->m_notch.notchIds : otherCurve->m_notch.endList,
                                 data.number);
                    otherCurve->MarkChanged();
                }
                dropNotch(info);
                continue;
            }
        }
        ++i;
    }
}
