// Polylines from point lists and back, for the curve tables.
#pragma once

#include "CZqCurve.h"

#include <QList>
#include <QPointF>

// Points are appended directly, not through Add, so none is taken for a moving end; z is 0
// throughout.
inline CZqCurve Polyline(const QList<QPointF> &points)
{
    CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, 0);
    for (const QPointF &p : points)
        curve.m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
    return curve;
}

// Lists x and y in curve order; z is dropped.
inline QList<QPointF> Points(const CZqCurve &curve)
{
    QList<QPointF> points;
    for (int i = 0; i < curve.GetPtSize(); ++i)
        points << QPointF(curve.m_ptArray[i].x, curve.m_ptArray[i].y);
    return points;
}
