// List helpers over element references and cut-piece records.
#pragma once

#include "CZqCmdBase.h"
#include "CZqCurve.h"
#include "StruCaiPian.h"
#include "ZqLinkRecords.h"
#include "ZqList.h"
#include "ZqRecords.h"

class CZqCmdFuncSet : public CZqCmdBase
{
public:
    // Drops repeated references (same id and kind), keeping the first of each.
    static void DelEqualInfoElm(ZqList<QOELEMENTINFO> &list);
    // Drops the references of kind.
    static void DelTypeOfInfoInAry(ZqList<QOELEMENTINFO> &list, int kind);
    // Keeps only the references of kind.
    static void DelNotSpeTypeInfo(int kind, ZqList<QOELEMENTINFO> &list);
    // out receives list ordered by kind (ascending, stable); the references of firstKind first.
    static void AssortInfoByType(const ZqList<QOELEMENTINFO> &list, ZqList<QOELEMENTINFO> &out,
                                 int firstKind);
    // The colour listed for the element (id and kind), or 0xFFFFFF.
    static COLORREF GetColorByInfo(const QOELEMENTINFO &info, const ZqList<StruInfoNColor> &list);
    // Index of the record with that same-cut-piece mark, or -1.
    static int GetStruCpIndex(int mark, const ZqList<StruCaiPian> &list);
    // The chamfer record of the FB curve (the first naming it by id and kind), or a default
    // record.
    static StruParaFb GetStruPFByInfoCham(const QOELEMENTINFO &fb, const ZqList<StruParaFb> &records);
    // A curve added as a copy takes the state flags and line mode of the curve it copies.
    static void SetCurCopyState(CZqCurve *added, const CZqCurve &copy);
    // A curve through the points, made as (style 2, pen 0, width 1, colour 0).
    static CZqCurve ComposeCurve(const ZqList<CZqPoint> &points);
};
