#include "CZqLayer.h"
#include "ZqConstants.h"
#include "ZqGeometry.h"

namespace {

ZQRECT LabelExtent(CZqLayer &layer, int index)
{
    ZQRECT box = ZqGeom::NoExtent();
    ZqList<ZQLABEL> &labels = layer.GetLabelApt();
    if (index < 0 || index >= labels.GetSize())
        return box;
    const ZQLABEL &label = labels[index];
    if (const int text = layer.GetIndex(label.textId, ZQ_KIND_TEXT); text >= 0)
        ZqGeom::Unite(box, layer.GetTextApt()[text].GetExternalRect());
    for (int id : label.curveIds)
        if (const int curve = layer.GetIndex(id, ZQ_KIND_CURVE); curve >= 0)
            ZqGeom::Unite(box, layer.GetCurveApt()[curve].GetExternalRect());
    return box;
}

CZqPoint CornerOf(const ZQRECT &box, const ZQPOINT &corner)
{
    if (!ZqGeom::HasExtent(box))
        return CZqPoint();
    return CZqPoint(corner.x, corner.y, 0.0);
}

} // namespace

CZqPoint CZqLayer::DaoGetLabeMinPt(int index)
{
    const ZQRECT box = LabelExtent(*this, index);
    return CornerOf(box, box.pt1);
}

CZqPoint CZqLayer::DaoGetLabelMaxPt(int index)
{
    const ZQRECT box = LabelExtent(*this, index);
    return CornerOf(box, box.pt2);
}
