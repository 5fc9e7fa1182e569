// A kernel layer with cut pieces, built element by element for the conversion tests.
#pragma once

#include "CQoGroup.h"
#include "CZqCurve.h"
#include "CZqLayer.h"

#include <QList>
#include <QPointF>
#include <functional>

class CutPartLayerFixture
{
public:
    using CurveSetup = std::function<void(CZqCurve &)>;

    // Each adds the element to the layer and returns its reference.
    QOELEMENTINFO Curve(const QList<QPointF> &points, const CurveSetup &setup = {});
    QOELEMENTINFO Circle(QPointF centre, double radius);
    QOELEMENTINFO Text(QPointF start, const QString &text, double size, double angle);
    // A part holding a curve and a text, with the drill-hole state given.
    QOELEMENTINFO Part(const QList<QPointF> &points, int drill);
    // Adds the group (its references filled by the caller) to the layer.
    void AddGroup(const CQoGroup &group) { layer.AddGroup(group); }
    // The y the conversion flips about.
    double FlipHeight() { return layer.GetMaxPt().y; }

    CZqLayer layer;
};
