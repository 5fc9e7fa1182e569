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

void CZqLayer::TidyProcessLabels()
{
    for (int i = 0; i < m_labels.GetSize();) {
        if (GetIndex(m_labels[i].textId, ZQ_KIND_TEXT) < 0)
            m_labels.RemoveAt(i);
        else
            ++i;
    }
    int number = 0;
    for (const ZQLABEL &label : m_labels)
        if (label.classFlag == 0)
            m_texts[GetIndex(label.textId, ZQ_KIND_TEXT)].m_nLabelNumber = ++number;
}

int CZqLayer::ProcessLabelIndex(int n)
{
    for (int i = 0; i < m_labels.GetSize(); ++i)
        if (m_labels[i].classFlag == 0 && n-- == 0)
            return i;
    return -1;
}
