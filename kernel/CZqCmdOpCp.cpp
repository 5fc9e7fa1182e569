/*
 * Answers questions about cut pieces by following element references through the layer's curves,
 * groups and link records. A reference is resolved in the layer at the moment of the call, and one
 * whose element is gone is skipped, so results can be shorter than the input. Without a layer the
 * queries return their empty result. Nearly everything here reads; GetSpecModeLine is the one that
 * changes the layer, by extending its adjust list with what GetModeLine2Ary selects.
 */
#include "CZqCmdOpCp.h"

#include "CZqLayer.h"
#include "ZqGeometry.h"
#include "ZqLinkRecords.h"

#include <QPolygonF>
#include <algorithm>

QList<CZqCurve *> CZqCmdOpCp::GetAllExtElm(CQoGroup *group, int flag) const
{
    Q_UNUSED(flag);
    QList<CZqCurve *> out;
    if (!group || !m_pLayer)
        return out;
    // The group's own piece is read here, not its symmetric partner, which GetCpGrpInfoByJbInfo
    // also searches.
    for (const QOELEMENTINFO &info : group->GetSameCpInfo().GetJbInfo()) {
        if (CZqCurve *curve = m_pLayer->GetCurveByInfo(info.id, info.kind, info.sub))
            out.append(curve);
    }
    return out;
}

void CZqCmdOpCp::GetCloseNodePt(const QList<CZqCurve *> &curves, ZqList<CZqPoint> &nodes)
{
    for (const CZqCurve *curve : curves) {
        if (!curve)
            continue;
        for (const CZqPoint &pt : curve->m_ptArray) {
            // A point equal to the last node is a joint and is dropped: A-B-C followed by C-D-A
            // collects A, B, C, D, A, and the closing A goes after the loop. Curves must come in
            // chain order and direction, since nothing is reversed here.
            if (nodes.isEmpty() || !(nodes.last() == pt))
                nodes.Add(pt);
        }
    }
    if (nodes.size() > 1 && nodes.first() == nodes.last())
        nodes.removeLast();
}

int CZqCmdOpCp::IsOutsidePt(const ZqList<CZqPoint> &nodes, const CZqPoint &p)
{
    // Fewer than three nodes enclose no area, so the point counts as outside.
    if (nodes.size() < 3)
        return 1;
    QPolygonF poly;
    for (const CZqPoint &n : nodes)
        poly.append(QPointF(n.x, n.y));
    // The border is settled by distance first, because the fill test below has no tolerance for
    // points on or just beside an edge.
    if (ZqGeom::PointPolylineDistance(QPointF(p.x, p.y), poly, true) <= ZqConst::kZero)
        return 0;
    return poly.containsPoint(QPointF(p.x, p.y), Qt::OddEvenFill) ? 0 : 1;
}

ZQRECT CZqCmdOpCp::GetExternalRect(const ZqList<QOELEMENTINFO> &list) const
{
    QList<CZqBase *> elements;
    if (m_pLayer) {
        for (const QOELEMENTINFO &info : list) {
            if (CZqBase *element = m_pLayer->GetElementByInfo(info))
                elements.append(element);
        }
    }
    return GetArrayExternalRect(elements);
}

QOELEMENTINFO CZqCmdOpCp::GetFBInfoByJBInfo(const QOELEMENTINFO &jb) const
{
    if (m_pLayer) {
        // The first link that names the curve wins; the two lookups below search the same records
        // in the same way.
        for (const StruFbJbWid &link : m_pLayer->GetStFJWApt()) {
            if (IsSameElement(link.jb, jb))
                return link.fb;
        }
    }
    return QOELEMENTINFO();
}

QOELEMENTINFO CZqCmdOpCp::GetJBInfoByFBInfo(const QOELEMENTINFO &fb) const
{
    if (m_pLayer) {
        for (const StruFbJbWid &link : m_pLayer->GetStFJWApt()) {
            if (IsSameElement(link.fb, fb))
                return link.jb;
        }
    }
    return QOELEMENTINFO();
}

StruFBWidth CZqCmdOpCp::GetFbWidthByJbInfo(const QOELEMENTINFO &jb) const
{
    if (m_pLayer) {
        for (const StruFbJbWid &link : m_pLayer->GetStFJWApt()) {
            if (IsSameElement(link.jb, jb))
                return link.width;
        }
    }
    return StruFBWidth();
}

QOELEMENTINFO CZqCmdOpCp::GetMWeiByJbInfo(const QOELEMENTINFO &jb) const
{
    const CZqCurve *net = m_pLayer ? m_pLayer->GetCurveByInfo(jb.id, jb.kind, jb.sub) : nullptr;
    // Number 0 means no link. Without this check an unlinked curve would match any MaiWei curve
    // that also has 0.
    if (!net || net->GetMwJbMark() == 0)
        return QOELEMENTINFO();
    ZqArray<CZqCurve> &curves = m_pLayer->GetCurveApt();
    for (int i = 0; i < curves.GetSize(); ++i) {
        const CZqCurve &curve = curves[i];
        // The curve itself is excluded, as it carries its own number and would be found if it had
        // the MaiWei bit.
        if (&curve != net && (curve.GetLineMode() & ZQ_LM_MAIWEI) &&
            curve.GetMwJbMark() == net->GetMwJbMark())
            return GetInfoBy3Val(curve.GetID(), ZQ_KIND_CURVE, 0);
    }
    return QOELEMENTINFO();
}

namespace {

bool IsMemberOfRole(const CQoGroup &group, const QOELEMENTINFO &info, int role)
{
    for (const QOELEMENTINFO &member : group.GetGroupDatas()) {
        // The role must match too: a curve listed in the group under another role does not count.
        if (member.sub == role && IsSameElement(member, info))
            return true;
    }
    return false;
}

// Indexes of the records that name a member of the group.
template <typename Record, typename Names>
QList<int> IndexesOfGroup(const CQoGroup *group, const ZqList<Record> &records, Names names)
{
    QList<int> out;
    // This check also protects the callers' predicates, which dereference the group and run only
    // after it.
    if (!group)
        return out;
    for (int i = 0; i < records.GetSize(); ++i) {
        if (names(records.at(i)))
            out.append(i);
    }
    return out;
}

} // namespace

QList<int> CZqCmdOpCp::GetStFBJIndexByGrp(CQoGroup *group) const
{
    return m_pLayer ? IndexesOfGroup(group, m_pLayer->GetStruFBJiaoApt(),
                                     [group](const StruFBJiao &r) {
                                         return IsMemberOfRole(*group, r.fb1, ZQ_ROLE_FB_CURVE) ||
                                                IsMemberOfRole(*group, r.fb2, ZQ_ROLE_FB_CURVE);
                                     })
                    : QList<int>();
}

QList<int> CZqCmdOpCp::GetStParaFbByGrp(CQoGroup *group) const
{
    return m_pLayer ? IndexesOfGroup(group, m_pLayer->GetStruParaFbApt(),
                                     [group](const StruParaFb &r) {
                                         return IsMemberOfRole(*group, r.fb, ZQ_ROLE_FB_CURVE) ||
                                                IsMemberOfRole(*group, r.chamfer, ZQ_ROLE_CHAMFER);
                                     })
                    : QList<int>();
}

CQoGroup *CZqCmdOpCp::GetCpGrp(int mark) const
{
    return m_pLayer ? m_pLayer->GetCpGrpByMarkVal(mark) : nullptr;
}

QOELEMENTINFO CZqCmdOpCp::GetCpGrpInfoByJbInfo(const QOELEMENTINFO &jb) const
{
    if (m_pLayer) {
        ZqArray<CQoGroup> &groups = m_pLayer->GetGroupApt();
        for (int i = 0; i < groups.GetSize(); ++i) {
            // Both the piece and its symmetric partner are searched before the next group, and
            // either one leads to the same group reference.
            for (CSameCpInfo *piece : {&groups[i].GetSameCpInfo(), &groups[i].GetSymCpInfo()}) {
                for (const QOELEMENTINFO &outline : piece->GetJbInfo()) {
                    if (IsSameElement(outline, jb))
                        return GetInfoBy3Val(groups[i].GetID(), ZQ_KIND_GROUP, 0);
                }
            }
        }
    }
    // Not found is spelled out as -1 in all three values, unlike the lookups above that return a
    // default reference.
    return GetInfoBy3Val(-1, -1, -1);
}

CQoGroup *CZqCmdOpCp::GetGroupByElmInfo(const QOELEMENTINFO &info) const
{
    if (!m_pLayer)
        return nullptr;
    ZqArray<CQoGroup> &groups = m_pLayer->GetGroupApt();
    for (int i = 0; i < groups.GetSize(); ++i) {
        for (const QOELEMENTINFO &member : groups[i].GetGroupDatas()) {
            if (IsSameElement(member, info))
                return groups.GetPtr(i);
        }
    }
    return nullptr;
}

int CZqCmdOpCp::GetSpecModeLine(const ZqList<QOELEMENTINFO> &list, int mode)
{
    if (!m_pLayer)
        return 0;
    ZqList<QOELEMENTINFO> matching;
    GetModeLine2Ary(matching, list, mode);
    ZqList<QOELEMENTINFO> &adjust = m_pLayer->GetAdjustJBInfoApt();
    int added = 0;
    for (const QOELEMENTINFO &info : matching) {
        // The adjust list is searched as it grows, so a reference that occurs twice in list is
        // appended and counted once, and a second call with the same arguments adds nothing.
        if (std::none_of(adjust.begin(), adjust.end(),
                         [&info](const QOELEMENTINFO &a) { return IsSameElement(a, info); })) {
            adjust.Add(info);
            ++added;
        }
    }
    return added;
}

int CZqCmdOpCp::IsLineModeInAry(int mode, const ZqList<QOELEMENTINFO> &list) const
{
    ZqList<QOELEMENTINFO> matching;
    // Without a layer the matching list stays empty, so the answer is 0.
    GetModeLine2Ary(matching, list, mode);
    return matching.isEmpty() ? 0 : 1;
}

void CZqCmdOpCp::GetModeLine2Ary(ZqList<QOELEMENTINFO> &out, const ZqList<QOELEMENTINFO> &list,
                                 int mode) const
{
    // The result is cleared before list is read, so out and list must not be the same object.
    out.RemoveAll();
    if (!m_pLayer)
        return;
    for (const QOELEMENTINFO &info : list) {
        const CZqBase *element = m_pLayer->GetElementByInfo(info);
        // One common bit is enough: mode 6 accepts an element with bit 2 or bit 4, while mode 0
        // accepts none.
        if (element && (element->GetLineMode() & mode))
            out.Add(info);
    }
}

void CZqCmdOpCp::GetInfoAryByIndexAry(ZqList<QOELEMENTINFO> &out, const QList<int> &indexes) const
{
    out.RemoveAll();
    if (!m_pLayer)
        return;
    ZqArray<CZqCurve> &curves = m_pLayer->GetCurveApt();
    for (int i : indexes) {
        // Indexes out of range are skipped, so positions in out need not line up with positions in
        // indexes.
        if (i >= 0 && i < curves.GetSize())
            out.Add(GetInfoBy3Val(curves[i].GetID(), ZQ_KIND_CURVE, 0));
    }
}

QList<CZqCurve *> CZqCmdOpCp::GetCurAryByInfoAry(const ZqList<QOELEMENTINFO> &list) const
{
    QList<CZqCurve *> out;
    if (!m_pLayer)
        return out;
    for (const QOELEMENTINFO &info : list) {
        // A reference that resolves to no curve leaves no null entry, so callers can use the
        // pointers without checking them.
        if (CZqCurve *curve = m_pLayer->GetCurveByInfo(info.id, info.kind, info.sub))
            out.append(curve);
    }
    return out;
}
