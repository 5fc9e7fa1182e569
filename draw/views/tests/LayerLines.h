// Plain lines put into a layer as a test's starting drawing.
#pragma once

#include "kernel/CZqCurve.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqRecords.h"

#include <QPointF>

#include <initializer_list>

// A plain line through the points, without end marks, added to the layer; its id.
inline int AddPlainLine(CZqLayer &layer, std::initializer_list<QPointF> points)
{
    CZqCurve line(1, 0, 1.0, 0x00FFFF);
    line.SetIsDrawStaEndpt(0);
    for (const QPointF &p : points)
        line.m_ptArray.append(CZqPoint(p.x(), p.y(), 0));
    return layer.AddCurve(line);
}

// The four plain sides of the rectangle between the corners, added to the layer and put into
// its drag selection.
inline void AddSelectedRectangle(CZqLayer &layer, QPointF from, QPointF to)
{
    const QPointF corners[] = {from, {to.x(), from.y()}, to, {from.x(), to.y()}};
    for (int side = 0; side < 4; ++side) {
        const int id = AddPlainLine(layer, {corners[side], corners[(side + 1) % 4]});
        layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
    }
}
