/*
 * Keeps the notches of stretched curves in proportion, first as previews and then as real notches.
 * Preview fills m_pending with pairs of an old notch's reference and its new mark, and leaves the
 * layer's notches, lists and counter alone. Replace then goes through the pairs, removing the old
 * notch from the lists that name it before adding its preview as a curve. Notches are tied to
 * their hosts by number, so the number in the mark, the host's list and the layer's counter have
 * to move together.
 */
#include "StretchNotches.h"

#include "CZqToolObject.h"

#include "kernel/CQoGroup.h"
#include "kernel/CZqCmdOpCp.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"

#include <algorithm>

namespace {

// Host line modes whose notches the layer's notch mark does not place.
constexpr int kNoNotchMarks = 0x1000000;
// Host line modes whose piece lists its notches in the same-cut-piece information.
constexpr int kPieceNotchModes = 0x1006000;

// Gives null when the host belongs to no group (negative id), so callers test the result before
// using it.
CQoGroup *PieceOf(CZqLayer &layer, const CZqCmdOpCp &pieces, const QOELEMENTINFO &host)
{
    const QOELEMENTINFO group = pieces.GetCpGrpInfoByJbInfo(host);
    return group.id < 0 ? nullptr : layer.GetGroupByID(group.id);
}

// Removes every occurrence of the number from the curve's list; a reference that finds no curve is
// passed over.
void DropNumber(CZqLayer &layer, const QOELEMENTINFO &host, int number)
{
    if (CZqCurve *curve = layer.GetCurveByInfo(host.id, host.kind, host.sub)) {
        curve->m_notch.notchIds.removeIf([number](int listed) { return listed == number; });
        curve->MarkChanged();
    }
}

} // namespace

// Can be called again after each press: it starts from an empty list and reads the old notch's
// position and the collected length, neither of which it changes, so the scaling does not build up
// from call to call.
void StretchNotches::Preview(CZqLayer &layer, const CZqCmdOpCp &pieces, const QList<CurveLength> &curves)
{
    m_pending.clear();
    // Numbers are handed out from a local copy of the counter; the layer's own counter moves only
    // when AddNewNotch runs.
    int number = layer.GetCounters().notch;
    for (const CurveLength &entry : curves) {
        const CZqCurve *host = layer.GetCurveByInfo(entry.curve.id, entry.curve.kind, entry.curve.sub);
        // A length of zero or less is skipped because it is the divisor of the share below.
        if (!host || entry.length <= 0.0)
            continue;
        const double length = GetCurveLength(host);
        const ZqList<int> numbers = host->m_notch.notchIds;
        for (int mark : numbers) {
            for (const QOELEMENTINFO &listed : layer.GetDaoKouApt()) {
                const CZqCurve *notch = layer.GetCurveByInfo(listed.id, listed.kind, listed.sub);
                if (!notch || notch->m_notch.number != mark)
                    continue;
                Pending pending{listed, CZqCurve()};
                // The share of the old length is applied to the new one: a notch at 30 on a curve
                // of 100 that is now 120 long goes to 36.
                const double at = notch->m_notch.posOnHost / entry.length * length;
                if (BuildNotchMark(layer, pieces, entry.curve, at, *notch, number + 1, pending.preview)) {
                    // The number is used up only when a mark was built, so a refused notch leaves
                    // no gap.
                    ++number;
                    m_pending.append(pending);
                }
            }
        }
    }
}

// The tests come before the first write to mark, so a false result leaves it as it was.
bool StretchNotches::BuildNotchMark(CZqLayer &layer, const CZqCmdOpCp &pieces, const QOELEMENTINFO &hostRef,
                                    double length, const CZqCurve &oldNotch, int number, CZqCurve &mark)
{
    const CZqCurve *host = layer.GetCurveByInfo(hostRef.id, hostRef.kind, hostRef.sub);
    if (!host || (host->GetLineMode() & kNoNotchMarks))
        return false;
    PT_ON_CURVE_INFO record;
    const CZqPoint at = GetCurvePartPoint(host, length, record);
    if (at.IsInfPt())
        return false;
    CZqPoint first, second;
    CZqToolObject::GetPointsOnSlope(kHalfLength, CZqToolObject::GetNormalSlope(host->GetOnCurvePtK(at)), at,
                                    first, second);
    // The whole old notch is copied first and then overwritten field by field; whatever is not set
    // below, such as the join data, carries over to the new mark.
    mark = oldNotch;
    mark.m_ptArray.clear();
    mark.m_ptArray.append(first);
    mark.m_ptArray.append(second);
    if (CQoGroup *piece = PieceOf(layer, pieces, hostRef))
        mark.SetSameCpMark(piece->GetSameCpMark());
    mark.SetDaoKouState(1);
    mark.SetLineProptyState(0, kPreviewColour, 1.0, 0x8000);
    mark.m_notch.number = number;
    mark.m_notch.posOnHost = length;
    mark.m_notch.host = GetInfoBy3Val(hostRef.id, ZQ_KIND_CURVE, 0);
    return true;
}

void StretchNotches::Draw(QPainter *painter)
{
    for (Pending &pending : m_pending)
        pending.preview.Draw(painter, 1.0, ZQRECT{});
}

QList<CZqCurve> StretchNotches::Previews() const
{
    QList<CZqCurve> previews;
    for (const Pending &pending : m_pending)
        previews.append(pending.preview);
    return previews;
}

// A preview is added only if its old notch was really removed, which prevents a notch from
// appearing twice. Emptying the list afterwards makes a second call do nothing.
void StretchNotches::Replace(CZqLayer &layer, const CZqCmdOpCp &pieces)
{
    for (const Pending &pending : m_pending)
        if (RemoveOldNotch(layer, pieces, pending.oldNotch))
            AddNewNotch(layer, pieces, pending.preview);
    m_pending.clear();
}

// Both the notch and its host must be found before anything is changed, so a false result leaves
// the layer untouched.
bool StretchNotches::RemoveOldNotch(CZqLayer &layer, const CZqCmdOpCp &pieces, const QOELEMENTINFO &oldRef)
{
    const CZqCurve *notch = layer.GetCurveByInfo(oldRef.id, oldRef.kind, oldRef.sub);
    if (!notch)
        return false;
    // Copied by value because the number and the curve references are needed throughout the
    // removal.
    const NotchData data = notch->m_notch;
    const CZqCurve *host = layer.GetCurveByInfo(data.host.id, data.host.kind, data.host.sub);
    if (!host)
        return false;
    if (host->GetLineMode() & kPieceNotchModes) {
        CQoGroup *piece = PieceOf(layer, pieces, data.host);
        if (piece && piece->GetSymCpInfo().GetJbInfo().GetSize() > 0) {
            // The piece lists references, not numbers, so each one is looked up in the layer to
            // compare its number. This has to happen while the old notch is still there, before
            // DaoDelete.
            piece->GetSameCpInfo().GetDaoKouInfo().removeIf([&layer, &data](const QOELEMENTINFO &info) {
                const CZqCurve *listed = layer.GetCurveByInfo(info.id, info.kind, info.sub);
                return listed && listed->m_notch.number == data.number;
            });
        }
    }
    DropNumber(layer, data.host, data.number);
    // A joined notch also has its number listed on the two curves of the join.
    if (data.joinMarker != 0) {
        DropNumber(layer, data.firstCurve, data.number);
        DropNumber(layer, data.secondCurve, data.number);
    }
    layer.GetDaoKouApt().removeIf(
        [&oldRef](const QOELEMENTINFO &listed) { return IsSameElement(listed, oldRef); });
    layer.DaoDelete(oldRef.id, oldRef.kind);
    return true;
}

void StretchNotches::AddNewNotch(CZqLayer &layer, const CZqCmdOpCp &pieces, const CZqCurve &preview)
{
    const int number = preview.m_notch.number;
    const QOELEMENTINFO hostRef = preview.m_notch.host;
    const QOELEMENTINFO info = GetInfoBy3Val(layer.AddCurve(preview), ZQ_KIND_CURVE, -1);
    // Taking the larger value means the counter never goes back: from 7, previews numbered 8 and 9
    // raise it to 8 and then 9.
    layer.GetCounters().notch = std::max(layer.GetCounters().notch, number);
    layer.GetDaoKouApt().Add(info);
    if (CQoGroup *piece = PieceOf(layer, pieces, hostRef))
        piece->GetSameCpInfo().AddDaoKouInfo(info);
    // The host's list must receive the same number as the mark, since Preview finds a curve's
    // notches through that list.
    if (CZqCurve *host = layer.GetCurveByInfo(hostRef.id, hostRef.kind, hostRef.sub)) {
        host->m_notch.notchIds.Add(number);
        host->MarkChanged();
    }
}
