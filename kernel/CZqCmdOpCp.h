// Queries on cut pieces and element references of the layer given to Init.
#pragma once

#include "CZqCmdBase.h"
#include "CZqCurve.h"
#include "ZqCurveData.h"
#include "ZqList.h"
#include "ZqRecords.h"

#include <QList>

class CQoGroup;

class CZqCmdOpCp : public CZqCmdBase
{
public:
    // The outline (JB) curves of the piece that still exist, in list order. flag is not used.
    QList<CZqCurve *> GetAllExtElm(CQoGroup *group, int flag) const;
    // The vertices of a closed chain of curves, each joint once.
    static void GetCloseNodePt(const QList<CZqCurve *> &curves, ZqList<CZqPoint> &nodes);
    // Non-zero when p lies outside the polygon of the nodes (on the border counts inside).
    static int IsOutsidePt(const ZqList<CZqPoint> &nodes, const CZqPoint &p);
    // The extent of the referenced elements; no extent when none exists.
    ZQRECT GetExternalRect(const ZqList<QOELEMENTINFO> &list) const;

    // Seam-width links of the layer: the FB of a JB, the JB of an FB, the width of a JB's link.
    QOELEMENTINFO GetFBInfoByJBInfo(const QOELEMENTINFO &jb) const;
    QOELEMENTINFO GetJBInfoByFBInfo(const QOELEMENTINFO &fb) const;
    StruFBWidth GetFbWidthByJbInfo(const QOELEMENTINFO &jb) const;
    // The MaiWei curve (line mode 0x1000000) that carries the JB curve's MaiWei link number,
    // or none when the JB curve has no link or no such curve exists.
    QOELEMENTINFO GetMWeiByJbInfo(const QOELEMENTINFO &jb) const;
    // The inverse: the curve without the MaiWei bit that carries the MaiWei curve's link
    // number, or none (CZqCmdOpCpGrain.cpp).
    QOELEMENTINFO GetJbByMWeiInfo(const QOELEMENTINFO &mw) const;
    // Removes the seam-width records whose net edge or seam allowance is no curve any more;
    // how many went.
    int DelInvalidStruFJW();

    // Grain lines of a piece (CZqCmdOpCpGrain.cpp): its members in the grain-line role, in
    // member order; the first of them that is a curve (null when none); the midpoint of that
    // curve's first and last points (no point when there is none).
    ZqList<QOELEMENTINFO> GetBuWenLInfo(const CQoGroup *group) const;
    CZqCurve *GetMainBuWenL(const ZqList<QOELEMENTINFO> &grainLines) const;
    CZqPoint GetBWLMidPt(const CQoGroup *group) const;
    // Indexes, in list order, of the layer's seam-allowance corner records that name an FB
    // curve of the group (either of their two), and of its chamfer records that name an FB
    // or chamfer curve of the group.
    QList<int> GetStFBJIndexByGrp(CQoGroup *group) const;
    QList<int> GetStParaFbByGrp(CQoGroup *group) const;

    CQoGroup *GetCpGrp(int mark) const;
    // The group whose piece (or symmetric partner) lists the curve among its outline (JB)
    // curves, as (id, 8, 0); (-1, -1, -1) when none does.
    QOELEMENTINFO GetCpGrpInfoByJbInfo(const QOELEMENTINFO &jb) const;
    // The group that lists the element (id and kind) among its members, or null.
    CQoGroup *GetGroupByElmInfo(const QOELEMENTINFO &info) const;

    // Appends to the layer's adjust list the elements of list whose line mode has any bit of
    // mode (each once); returns how many it appended.
    int GetSpecModeLine(const ZqList<QOELEMENTINFO> &list, int mode);
    // Non-zero when an element of list has a bit of mode.
    int IsLineModeInAry(int mode, const ZqList<QOELEMENTINFO> &list) const;
    // out receives the elements of list with a bit of mode.
    void GetModeLine2Ary(ZqList<QOELEMENTINFO> &out, const ZqList<QOELEMENTINFO> &list, int mode) const;
    // References (kind 1) of the curves at the given indexes of the curve array.
    void GetInfoAryByIndexAry(ZqList<QOELEMENTINFO> &out, const QList<int> &indexes) const;
    // The curves the references name, skipping those gone.
    QList<CZqCurve *> GetCurAryByInfoAry(const ZqList<QOELEMENTINFO> &list) const;
    // A MaiWei list holds pairs (a line, then the line it is paired with). Mode 1 appends the
    // first reference of every pair to out, mode 2 the second; a trailing half pair counts for
    // mode 1 only. Returns how many it appended.
    static int Get1InfoFrm2Info(const ZqList<QOELEMENTINFO> &pairs, ZqList<QOELEMENTINFO> &out, int mode);
};
