/*
 * Thins out a curve inside a rectangle, marking it changed only when a vertex went.
 */
#include "ZqCurveVertexEdits.h"

#include "CZqCurve.h"
#include "CZqRect.h"

int DeleteInnerNodes(CZqCurve &curve, const CZqRect &rect)
{
    int removed = 0;
    for (int i = 1; i < curve.GetPtSize() - 1;) {
        if (rect.IsPtInRect(curve.m_ptArray.at(i))) {
            // The next vertex slides into index i, so i stays.
            curve.m_ptArray.removeAt(i);
            ++removed;
        } else {
            ++i;
        }
    }
    if (removed > 0)
        curve.MarkChanged();
    return removed;
}
