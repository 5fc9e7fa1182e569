/*
 * Replaces the topstitch lines of the selected curves by deleting each one and building it again
 * from the data stored on the line itself. RefreshSelected walks the selection, a snapshot of the
 * topstitch list and the live list together, and corrects its indexes whenever an entry drops out.
 * The embedded topstitch tool does the rebuilding, so it has to be attached to the same view
 * first.
 */
#include "CZqRefreshJMXTool.h"

#include "kernel/CQoGroup.h"
#include "kernel/CZqLayer.h"

namespace {

// The position of the first entry with the id and kind of info (the sub is not compared), or -1.
int FindByIdAndKind(const RefList &list, const QOELEMENTINFO &info)
{
    for (int i = 0; i < list.size(); ++i)
        if (IsSameElement(list.at(i), info))
            return i;
    return -1;
}

} // namespace

int CZqRefreshJMXTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    m_Topstitch.Attach(view);
    return 1;
}

int CZqRefreshJMXTool::OnRButtonDown(unsigned flags, ZQPOINT point)
{
    RefreshSelected();
    CommitEdit();
    return CZqToolObject::OnRButtonDown(flags, point);
}

QOELEMENTINFO CZqRefreshJMXTool::RebuildFromRecord(int id, int kind, int sub, double distance, int side,
                                                   COLORREF colour)
{
    return m_Topstitch.RebuildTopstitch(id, kind, sub, distance, side, colour);
}

// The layer goes first: if it refuses, both lists still name a line that exists. The caller must
// have checked m_pLayer.
bool CZqRefreshJMXTool::DeleteTopstitchLine(const QOELEMENTINFO &line, int pieceMark)
{
    if (!m_pLayer->DeleteObject(line))
        return false;
    RefList &live = m_pLayer->GetTopstitchApt();
    // Runs backwards so that a removal does not shift entries still to be visited; repeated
    // entries go too.
    for (int i = live.size() - 1; i >= 0; --i)
        if (IsSameElement(live.at(i), line))
            live.removeAt(i);
    // A negative mark means the line belongs to no piece, so there is no inner list to tidy.
    if (CQoGroup *piece = pieceMark < 0 ? nullptr : m_pLayer->GetCpGrpByMarkVal(pieceMark)) {
        ZqList<StruInfoNColor> &inner = piece->GetSameCpInfo().GetInLine();
        for (int i = inner.size() - 1; i >= 0; --i)
            if (IsSameElement(inner.at(i).info, line))
                inner.removeAt(i);
    }
    return true;
}

void CZqRefreshJMXTool::RefreshSelected()
{
    if (!m_pLayer)
        return;
    RefList &selection = m_pLayer->GetDragInfoApt();
    if (selection.isEmpty())
        return;
    // A copy, because deleting and rebuilding change the live list; lines added by a rebuild do
    // not lengthen this walk.
    RefList snapshot = m_pLayer->GetTopstitchApt();
    for (int k = 0; k < selection.size(); ++k) {
        const QOELEMENTINFO entry = selection.at(k);
        if (m_pLayer->GetIndex(entry.id, entry.kind) < 0) {
            // Stepping back lets the loop's increment land on the entry that moved into the gap:
            // removing at 2 sets k to 1, then 2 again.
            selection.removeAt(k--);
            continue;
        }
        CZqCurve *source = GetCurve(entry.id, entry.kind, entry.sub);
        if (!source || !source->m_topstitch.hasTopstitch)
            continue;
        source->m_topstitch.serialList.clear();
        source->MarkChanged();
        for (int m = 0; m < snapshot.size(); ++m) {
            const RefList &live = m_pLayer->GetTopstitchApt();
            for (int e = 0; e < live.size(); ++e) {
                if (!Is2InfoEqual(snapshot.at(m), live.at(e)))
                    continue;
                const QOELEMENTINFO lineRef = live.at(e);
                // An entry whose line is gone (deleted by hand) is passed over.
                const CZqCurve *line = GetCurve(lineRef.id, lineRef.kind, lineRef.sub);
                if (!line)
                    continue;
                // Copied by value, as is the colour below, because the line they come from is
                // deleted before the rebuild needs them.
                const TopstitchData record = line->m_topstitch;
                // The stored source must resolve to the very curve being refreshed; lines of other
                // sources wait for their own turn or stay untouched.
                if (record.rebuildMarker == 0 || record.source.id < 0 ||
                    GetCurve(record.source.id, record.source.kind, record.source.sub) != source)
                    continue;
                const COLORREF colour = line->GetColor();
                if (!DeleteTopstitchLine(lineRef, line->GetSameCpMark()))
                    continue;
                const int inSelection = FindByIdAndKind(selection, lineRef);
                if (inSelection >= 0) {
                    selection.removeAt(inSelection);
                    // Only a removal in front of the source shifts it: with k at 3 and the line at
                    // 1, the source moves to 2 and k follows. A line behind k is removed without
                    // any correction.
                    if (inSelection < k)
                        --k;
                }
                const int inSnapshot = FindByIdAndKind(snapshot, lineRef);
                if (inSnapshot >= 0) {
                    snapshot.removeAt(inSnapshot);
                    // Equality counts here, unlike above, since the entry removed is normally the
                    // current one; m then steps back and the loop visits the same slot again, now
                    // holding the next line.
                    if (inSnapshot <= m)
                        --m;
                }
                RebuildFromRecord(record.source.id, record.source.kind, record.source.sub, record.distance,
                                  record.side, colour);
                // The live list has just changed under index e, so the inner walk must end here
                // and start afresh for the next snapshot entry.
                break;
            }
        }
    }
}

ToolEntry CZqRefreshJMXTool::PressEntry()
{
    return {.row = {21, "CZqRefreshJMXView", "刷新辑明线", ToolRow::PenFailed},
            .currentCommand = 27,
            .cells = {{.entry = 18,
                       .row = 8,
                       .column = 1,
                       .textId = 61890,
                       .label = "刷新辑明线",
                       .pictures = {764, 763, 765, 762, 766},
                       .inputBar = 13,
                       .commands = {32950, 33109, 33149}}},
            .names = {{33149, "刷新辑明线", true}}};
}
