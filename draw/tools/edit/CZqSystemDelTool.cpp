/*
 * Deletes the selected elements and the fills caught by a box on one right click, first taking
 * deleted marks out of the lists that name them. Attach collects the fills' reference points for
 * drawing; a left press starts a box and the release records the caught points with their indexes
 * in the layer's fill list. The right click then deletes the selection, next the picked fills, and
 * commits once. The recorded indexes hold only while that fill list is unchanged. Keys, presses
 * and drawing are also passed to the element-room engine, which is owned through one pointer and
 * called through a second, non-owning one.
 */
#include "CZqSystemDelTool.h"

#include "CQoViewHost.h"
#include "KeyCodes.h"
#include "ToolMakers.h"

#include "kernel/CQoGroup.h"
#include "kernel/CZqCmdFuncSet.h"
#include "kernel/CZqLayer.h"
#include "kernel/FillColorRegion.h"

#include <algorithm>
#include <functional>

namespace {

constexpr COLORREF kReferencePointColour = 0xFF0000;

// A negative id or kind marks a reference that names no element; the sub value is not tested.
bool IsValidRef(const QOELEMENTINFO &info)
{
    return info.id >= 0 && info.kind >= 0;
}

// Takes out one match at most and leaves the list alone when there is none.
template <typename List, typename Entry> void RemoveFirst(List &list, const Entry &entry)
{
    const auto at = std::find(list.begin(), list.end(), entry);
    if (at != list.end())
        list.erase(at);
}

void RemoveFirstRef(ZqList<QOELEMENTINFO> &list, const QOELEMENTINFO &info)
{
    for (int i = 0; i < list.size(); ++i)
        if (IsSameElement(list.at(i), info)) {
            list.removeAt(i);
            return;
        }
}

// Exact comparison works because the points in m_allPoints take their x and y straight from the
// fills.
bool SamePoint(const CZqPoint &a, const CZqPoint &b)
{
    return a.x == b.x && a.y == b.y;
}

} // namespace

CZqSystemDelTool::CZqSystemDelTool(ToolCallTrace *trace) : m_pTrace(trace) {}

int CZqSystemDelTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    // The element-room engine comes from the registry of the view's program.
    if (!m_pElementRoomTool) {
        // The engine is made once and kept for later attaches. The cast gives null when nothing
        // was made or the tool made is no ElementRoomEngine, so both pointers are tested
        // separately.
        if (const ToolMakers *tools = Host().Tools())
            m_pElementRoomTool = tools->Make(QStringLiteral("CZqElementRoomTool"), m_pTrace);
        m_pElementRoom = dynamic_cast<ElementRoomEngine *>(m_pElementRoomTool.get());
    }
    if (m_pElementRoomTool)
        m_pElementRoomTool->Attach(view);
    // Rebuilt at each attach, so points from a former view don't stay.
    m_allPoints.clear();
    if (!m_pLayer)
        return 1;
    m_pLayer->OnClsState(0);
    for (const FillColorRegion &region : m_pLayer->GetFillRegionApt()) {
        // A fill without a reference point gets no mark and can't be caught by a box.
        if (region.refPoint.IsInfPt())
            continue;
        CZqPoint point(region.refPoint.x, region.refPoint.y, 0.0);
        point.SetDrawType(region.refPoint.drawType, kReferencePointColour, region.refPoint.drawSize);
        m_allPoints.append(point);
    }
    return 1;
}

void CZqSystemDelTool::Draw(QPainter *painter)
{
    if (m_pElementRoomTool)
        m_pElementRoomTool->Draw(painter);
    if (!painter)
        return;
    // The picked points come second and so lie over the marks of all fills, drawn with the fills'
    // own settings.
    for (const QList<CZqPoint> *points : {&m_allPoints, &m_pickedPoints})
        for (const CZqPoint &point : *points)
            point.Draw(painter, 0.0);
}

void CZqSystemDelTool::OnKeyDown(unsigned key, unsigned repeat, unsigned flags)
{
    if (m_pElementRoomTool)
        m_pElementRoomTool->OnKeyDown(key, repeat, flags);
    if (static_cast<int>(key) != VK_ESCAPE || !m_pLayer)
        return;
    // Esc forgets the selection and the picked picture; the picked fills stay picked.
    m_pLayer->OnClsState(0);
    if (m_pElementRoom) {
        m_pElementRoom->ForgetSelection();
        m_pElementRoom->SetPlacing(0);
    }
}

void CZqSystemDelTool::ForgetPick()
{
    m_box.SetStartPt(CZqPoint());
    m_box.SetEndPt(CZqPoint());
    m_pickedPoints.clear();
    m_pickedRegions.clear();
}

void CZqSystemDelTool::HandleLButtonDown(unsigned flags, CZqPoint point)
{
    // Each press drops the former pick, so boxes don't add up.
    ForgetPick();
    m_box.SetStartPt(CZqPoint(point.x, point.y, 0.0));
    if (m_pElementRoom) {
        m_pElementRoom->SetPlacing(0);
        m_pElementRoom->PressAt(flags, point);
    }
}

void CZqSystemDelTool::HandleLButtonUp(unsigned, CZqPoint point)
{
    // A release whose box has no starting point picks nothing.
    if (!m_pLayer || m_box.GetStartPt().IsInfPt())
        return;
    m_box.SetEndPt(CZqPoint(point.x, point.y, 0.0));
    const ZqList<FillColorRegion> &regions = m_pLayer->GetFillRegionApt();
    for (int i = 0; i < regions.size(); ++i) {
        const CZqPoint &reference = regions.at(i).refPoint;
        if (reference.IsInfPt() || !m_box.IsPtInRect(reference))
            continue;
        m_pickedPoints.append(reference);
        // The index is what the deletion uses; the point beside it serves the drawing.
        m_pickedRegions.append(i);
    }
}

void CZqSystemDelTool::HandleRButtonDown(unsigned flags, CZqPoint point)
{
    if (!m_pLayer)
        return;
    // Both deletions come before the single commit, so one undo step covers them.
    DeleteSelection();
    DeletePickedRegions();
    CommitEdit();
    Refresh();
    CZqToolObject::OnRButtonDown(flags, point);
}

void CZqSystemDelTool::DeleteSelection()
{
    // These are the layer's own lists, so taking the groups out below also keeps them from
    // OnDeleteObjects. A layer must be set before the call.
    RefList &picks = m_pLayer->GetLInfoApt();
    RefList &dragged = m_pLayer->GetDragInfoApt();
    if (picks.isEmpty() && dragged.isEmpty())
        return;
    m_pLayer->DeleteFBianBWL();
    // A group record is never deleted here.
    CZqCmdFuncSet::DelTypeOfInfoInAry(picks, ZQ_KIND_GROUP);
    CZqCmdFuncSet::DelTypeOfInfoInAry(dragged, ZQ_KIND_GROUP);
    // Every notch and topstitch line leaves its host's and piece's lists before anything
    // else is deleted, so no host keeps the number of a deleted mark.
    RefList selection = picks;
    // The loop runs over a joined copy, so changes to the layer's lists while marks are deleted
    // don't disturb it.
    selection.append(dragged);
    for (const QOELEMENTINFO &entry : selection) {
        if (entry.kind != ZQ_KIND_CURVE)
            continue;
        const CZqCurve *curve = GetCurve(entry.id, entry.kind, entry.sub);
        if (!curve)
            continue;
        // The notch test comes first, so a curve with both states is handled as a notch.
        if (curve->GetDaoKouState())
            DeleteNotch(entry);
        else if (curve->GetJMXState())
            DeleteTopstitch(entry);
    }
    m_pLayer->OnDeleteObjects();
}

void CZqSystemDelTool::DeleteNotch(const QOELEMENTINFO &ref)
{
    const CZqCurve *notch = GetCurve(ref.id, ref.kind, ref.sub);
    if (!notch)
        return;
    // Copied by value, so the number and references stay usable whatever happens to the curve.
    const NotchData data = notch->m_notch;
    RemoveFirstRef(m_pLayer->GetDaoKouApt(), ref);
    // A join notch on a piece outline lists both outline curves; any other its owner.
    QOELEMENTINFO host;
    // The first valid candidate becomes the host: with ownerFb unset and both ownerSpecial and
    // ownerPlain valid, ownerSpecial is taken.
    const QList<QOELEMENTINFO> candidates =
        data.joinMarker != 0
            ? QList<QOELEMENTINFO>{data.firstCurve, data.secondCurve}
            : QList<QOELEMENTINFO>{data.ownerFb, data.ownerSpecial, data.ownerPlain, data.host};
    for (const QOELEMENTINFO &candidate : candidates)
        if (IsValidRef(candidate)) {
            host = candidate;
            break;
        }
    if (IsValidRef(host)) {
        if (CZqCurve *owner = GetCurve(host.id, host.kind, host.sub)) {
            RemoveFirst(owner->m_notch.notchIds, data.number);
            owner->MarkChanged();
        }
        // The piece is found through the host curve, not through the notch.
        if (CQoGroup *group = m_CmdOpCp.GetGroupByElmInfo(host))
            RemoveFirstRef(group->GetSameCpInfo().GetDaoKouInfo(), ref);
    }
    // If the first curve was invalid, the second is already the host and its number is gone, so it
    // is left out here.
    if (data.joinMarker != 0 && IsValidRef(data.secondCurve) && !IsSameElement(data.secondCurve, host))
        if (CZqCurve *second = GetCurve(data.secondCurve.id, data.secondCurve.kind, data.secondCurve.sub)) {
            RemoveFirst(second->m_notch.notchIds, data.number);
            second->MarkChanged();
        }
    // Comes last, once the lists above no longer name the notch.
    m_pLayer->DaoDelete(ref.id, ref.kind);
}

void CZqSystemDelTool::DeleteTopstitch(const QOELEMENTINFO &ref)
{
    const CZqCurve *line = GetCurve(ref.id, ref.kind, ref.sub);
    if (!line)
        return;
    // The copy is needed: the source is read again after DaoDelete has removed the line.
    const TopstitchData data = line->m_topstitch;
    RemoveFirstRef(m_pLayer->GetTopstitchApt(), ref);
    if (IsValidRef(data.source)) {
        if (CZqCurve *host = GetCurve(data.source.id, data.source.kind, data.source.sub)) {
            // The flag goes with the last serial: from 3 and 5, deleting 3 leaves the flag set and
            // deleting 5 clears it.
            host->m_topstitch.serialList.removeAll(data.serial);
            if (host->m_topstitch.serialList.isEmpty())
                host->m_topstitch.hasTopstitch = 0;
            host->MarkChanged();
        }
    }
    m_pLayer->DaoDelete(ref.id, ref.kind);
    if (IsValidRef(data.source))
        if (CQoGroup *group = m_CmdOpCp.GetGroupByElmInfo(data.source)) {
            // The piece lists the line among its inner lines; the first entry that matches the
            // deleted reference is taken out.
            ZqList<StruInfoNColor> &inner = group->GetSameCpInfo().GetInLine();
            for (int i = 0; i < inner.size(); ++i)
                if (IsSameElement(inner.at(i).info, ref)) {
                    inner.removeAt(i);
                    break;
                }
        }
}

void CZqSystemDelTool::DeletePickedRegions()
{
    QList<int> indexes = m_pickedRegions;
    // Going from the highest index down keeps the rest valid. Picks 2, 5, 2 become 5, 2; removing
    // 2 first would move fill 5 to index 4. Sorting also puts equal indexes side by side, as
    // std::unique needs.
    std::sort(indexes.begin(), indexes.end(), std::greater<int>());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    ZqList<FillColorRegion> &regions = m_pLayer->GetFillRegionApt();
    for (const int index : indexes) {
        // An index beyond the present list is skipped.
        if (index < 0 || index >= regions.size())
            continue;
        // Copied before the removal, because the point is still needed to find its mark.
        const CZqPoint reference = regions.at(index).refPoint;
        regions.RemoveAt(index);
        m_pLayer->MarkRegionsChanged();
        // Removes one mark per fill, so another fill with the same reference point keeps its own.
        for (int i = 0; i < m_allPoints.size(); ++i)
            if (SamePoint(m_allPoints.at(i), reference)) {
                m_allPoints.removeAt(i);
                break;
            }
    }
    m_pickedPoints.clear();
    m_pickedRegions.clear();
}

ToolEntry CZqSystemDelTool::PressEntry()
{
    // Command 32909 is the current command, the key of the picture and the name, and the pane
    // command, so a change of number concerns all four.
    return {.row = {19, "CZqSystemDelView", "系统删除", ToolRow::PenFailed, 0, ToolRow::DeleteAidLines},
            .currentCommand = 32909,
            .pictures = {{32909, "edit-delete"}},
            .names = {{32909, "系统删除"}},
            .paneCommands = {{.command = 32909, .setsCurrent = true, .inputSetup = 13, .pressed = 7}}};
}
