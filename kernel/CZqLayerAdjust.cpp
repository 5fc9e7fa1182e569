// CZqLayer: the records built on a curve follow its in-place edit (repeat copies, fill outlines).
#include "CZqLayer.h"

#include <cmath>

int CZqLayer::DaoAdjustSiFang(int id)
{
    const CZqCurve *source = GetCurveByInfo(id, ZQ_KIND_CURVE, 0);
    if (!source)
        return 0;
    int made = 0;
    for (const struSiFang &record : m_siFang) {
        if (record.info.id != id || record.info.kind != ZQ_KIND_CURVE)
            continue;
        const double w = std::fabs(record.rect.pt2.x - record.rect.pt1.x);
        const double h = std::fabs(record.rect.pt2.y - record.rect.pt1.y);
        const double shift[4][2] = {{0.0, -h}, {w, 0.0}, {0.0, h}, {-w, 0.0}};
        for (int k = 0; k < 4; ++k) {
            CZqCurve *copy = GetCurveByInfo(record.infos[k].id, record.infos[k].kind, record.infos[k].sub);
            if (!copy || copy == source)
                continue;
            copy->m_ptArray = source->m_ptArray;
            for (CZqPoint &pt : copy->m_ptArray) {
                pt.x += shift[k][0];
                pt.y += shift[k][1];
            }
            copy->MarkChanged();
            ++made;
        }
    }
    return made;
}

int CZqLayer::AdjustFillAreaAryCur(const QOELEMENTINFO &info, int mode)
{
    const CZqCurve *curve = mode == 1 ? GetCurveByInfo(info.id, info.kind, info.sub) : nullptr;
    if (!curve)
        return 0;
    int replaced = 0;
    for (FillColorRegion &region : m_regions) {
        bool listed = false;
        for (const QOELEMENTINFO &boundary : region.outlineInfo)
            listed = listed || IsSameElement(boundary, info);
        if (!listed)
            continue;
        for (CurveRecord &record : region.outlineRecords) {
            if (record.sourceId == info.id) {
                record.curve = *curve;
                ++replaced;
            }
        }
    }
    if (replaced > 0)
        MarkRegionsChanged();
    return replaced;
}
