// A sewing tool view at one layer unit to the pixel, the layer's (0, 0) well inside the window,
// so that clicks land on whole layer units.
#pragma once

#include "SewingViewFixture.h"

#include "libs/sqldb/MessageBoxRecorder.h"

struct UnitScaleFixture : SewingViewFixture
{
    explicit UnitScaleFixture(const QString &viewClass) : SewingViewFixture(viewClass)
    {
        view->resize(800, 600);
        document.GetViewMapping().SetViewportExt(1000, 1000);
        document.GetViewMapping().SetWindowOrg(-300, -250);
    }
    // A press and a release at one place, no move between.
    void Tap(double x, double y)
    {
        Send(ToolMessage::LButtonDown, Device(x, y));
        Send(ToolMessage::LButtonUp, Device(x, y));
    }
    void Move(double x, double y) { Send(ToolMessage::MouseMove, Device(x, y)); }
    int CurveCount() { return layer.GetCurveApt().GetSize(); }
    CZqCurve &LastCurve() { return Curve(CurveCount() - 1); }

    MessageBoxRecorder boxes;
};

inline QList<QPointF> PointsOf(const CZqCurve &curve)
{
    QList<QPointF> points;
    for (const CZqPoint &p : curve.m_ptArray)
        points << QPointF(p.x, p.y);
    return points;
}
