/*
 * Turns a layer's selection into the contents of a library part. The drag list and the picks are
 * merged first, then the fills are tested against the merged list and copied, and last the
 * selected elements are copied. Fills and copies are tied together by element ids alone, so the
 * ids must survive the copying.
 */
#include "PartSaveGeometry.h"

#include "draw/views/tools/ElementCopy.h"

#include "draw/views/base/CZqToolObject.h"
#include "kernel/CZqEllipse.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/FillColorRegion.h"

namespace {

bool HasId(const ZqList<QOELEMENTINFO> &list, int id)
{
    for (const QOELEMENTINFO &info : list)
        if (info.id == id)
            return true;
    return false;
}

CZqBase *CopyForSavedPart(CZqLayer &layer, const QOELEMENTINFO &info)
{
    // Ellipses are cloned from the layer here and other kinds go through CopyElementForPart;
    // either way null means nothing to add.
    if (info.kind != ZQ_KIND_ELLIPSE)
        return CopyElementForPart(layer, info);
    const int index = layer.GetIndex(info.id, info.kind);
    if (index < 0)
        return nullptr;
    CZqBase *copy = layer.GetEllipseApt()[index].Clone();
    ResetElementAttributes(*copy);
    return copy;
}

} // namespace

ZqList<QOELEMENTINFO> PartSaveSelection(CZqLayer &layer)
{
    ZqList<QOELEMENTINFO> selection = layer.GetDragInfoApt();
    for (const QOELEMENTINFO &pick : layer.GetLInfoApt())
        if (!ContainsRef(pick, selection))
            selection.Add(pick);
    return selection;
}

bool IsFillCoveredBySelection(const ZqList<QOELEMENTINFO> &outline, const ZqList<QOELEMENTINFO> &selection)
{
    // An edge matches by id only, its kind is not compared; an empty outline falls through to
    // true.
    for (const QOELEMENTINFO &edge : outline)
        if (!HasId(selection, edge.id))
            return false;
    return true;
}

void PackSelectionIntoPart(CZqLayer &layer, const ZqList<QOELEMENTINFO> &selection, bool withFills,
                           CZqPartDatas &part)
{
    if (withFills)
        for (const FillColorRegion &region : layer.GetFillRegionApt())
            if (IsFillCoveredBySelection(region.outlineInfo, selection))
                part.DaoAddRegion(region);
    // A copy keeps its element's id, so the fills copied above stay bound to the copies; it
    // leaves the selection behind.
    for (const QOELEMENTINFO &info : selection)
        if (CZqBase *copy = CopyForSavedPart(layer, info)) {
            copy->SetSelState(0);
            part.AddData(copy);
        }
    // Set last, so that the middle takes in all copies.
    part.SetBasePoint(part.DaoGetMiddlePoint());
}
