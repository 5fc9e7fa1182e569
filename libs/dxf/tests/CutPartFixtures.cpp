/*
 * Builds curves from plain points, turns them back into coordinate pairs and holds a DXF mode for
 * one scope.
 */
#include "CutPartFixtures.h"

#include "CQoFileIODXF.h"

CZqCurve *PieceCurve(const QList<QPointF> &points, int id)
{
    auto *curve = new CZqCurve(CZqCurve::StylePolyline, 0, 1.0, 0);
    for (const QPointF &p : points)
        curve->m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
    curve->SetID(id);
    return curve;
}

XyList CurveXy(const CZqCurve *curve)
{
    XyList out;
    for (int i = 0; i < curve->GetPtSize(); ++i)
        out.emplace_back(curve->GetPoint(i).x, curve->GetPoint(i).y);
    return out;
}

// SetDXFMode returns the mode it replaces, and the destructor puts that one back.
DxfModeScope::DxfModeScope(int mode) : m_nPrevious(CQoFileIODXF::SetDXFMode(mode)) {}

DxfModeScope::~DxfModeScope()
{
    CQoFileIODXF::SetDXFMode(m_nPrevious);
}
