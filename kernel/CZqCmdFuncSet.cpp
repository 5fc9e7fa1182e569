/*
 * Filters, orders and searches lists of element references and records, without using the layer of
 * the base class. The filters change the list they are given, the searches walk from the front and
 * return the first match or a fallback value. Two further helpers build a smooth curve from points
 * and carry flags from one curve to its copy.
 */
#include "CZqCmdFuncSet.h"

#include <algorithm>

void CZqCmdFuncSet::DelEqualInfoElm(ZqList<QOELEMENTINFO> &list)
{
    ZqList<QOELEMENTINFO> kept;
    for (const QOELEMENTINFO &info : list) {
        // Each reference is compared with those already kept, so order survives and the cost grows
        // with the square of the length.
        if (std::none_of(kept.begin(), kept.end(),
                         [&info](const QOELEMENTINFO &k) { return IsSameElement(k, info); }))
            kept.Add(info);
    }
    list = kept;
}

void CZqCmdFuncSet::DelTypeOfInfoInAry(ZqList<QOELEMENTINFO> &list, int kind)
{
    list.removeIf([kind](const QOELEMENTINFO &info) { return info.kind == kind; });
}

void CZqCmdFuncSet::DelNotSpeTypeInfo(int kind, ZqList<QOELEMENTINFO> &list)
{
    list.removeIf([kind](const QOELEMENTINFO &info) { return info.kind != kind; });
}

void CZqCmdFuncSet::AssortInfoByType(const ZqList<QOELEMENTINFO> &list, ZqList<QOELEMENTINFO> &out,
                                     int firstKind)
{
    // Sorting a copy leaves list untouched and lets the caller pass the same object as out.
    ZqList<QOELEMENTINFO> sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [firstKind](const QOELEMENTINFO &a, const QOELEMENTINFO &b) {
                         // With firstKind 8, the kinds 3, 8, 1, 8 come out as 8, 8, 1, 3.
                         const bool af = a.kind == firstKind, bf = b.kind == firstKind;
                         if (af != bf)
                             return af;
                         return a.kind < b.kind;
                     });
    out = sorted;
}

COLORREF CZqCmdFuncSet::GetColorByInfo(const QOELEMENTINFO &info, const ZqList<StruInfoNColor> &list)
{
    for (const StruInfoNColor &entry : list) {
        if (IsSameElement(entry.info, info))
            return entry.color;
    }
    return 0xFFFFFF;
}

int CZqCmdFuncSet::GetStruCpIndex(int mark, const ZqList<StruCaiPian> &list)
{
    for (int i = 0; i < list.GetSize(); ++i) {
        if (list[i].nSameCpMark == mark)
            return i;
    }
    return -1;
}

CZqCurve CZqCmdFuncSet::ComposeCurve(const ZqList<CZqPoint> &points)
{
    CZqCurve curve(CZqCurve::StyleSmooth, 0, 1.0, 0);
    // Flag 1 adds a fixed vertex; with flag 0 the next Add would replace it.
    for (const CZqPoint &pt : points)
        curve.Add(pt, 1);
    return curve;
}

StruParaFb CZqCmdFuncSet::GetStruPFByInfoCham(const QOELEMENTINFO &fb, const ZqList<StruParaFb> &records)
{
    for (const StruParaFb &record : records) {
        if (IsSameElement(record.fb, fb))
            return record;
    }
    return StruParaFb();
}

void CZqCmdFuncSet::SetCurCopyState(CZqCurve *added, const CZqCurve &copy)
{
    if (!added)
        return;
    for (int s = 0; s < CZqBase::StateCount; ++s)
        added->SetState(static_cast<CZqBase::State>(s), copy.GetState(static_cast<CZqBase::State>(s)));
    added->SetLineMode(copy.GetLineMode(), 1);
}
