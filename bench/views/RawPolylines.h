// The baseline of a full redraw: the drawing's curves as raw QPainter polylines, with their
// pens and the view's transform, into a picture of the drawn area.
#pragma once

#include "kernel/CZqLayer.h"
#include "kernel/ZqPaint.h"

#include <QImage>
#include <QPainter>
#include <vector>

class RawPolylines
{
public:
    RawPolylines(CZqLayer &layer, const QSize &viewSize, const QTransform &transform)
        : m_image(viewSize + QSize(100, 100), QImage::Format_RGB32), m_transform(transform)
    {
        for (int i = 0; i < layer.GetCurveApt().GetSize(); ++i) {
            const CZqCurve &curve = layer.GetCurveApt()[i];
            m_polylines.push_back(curve.GetOutline());
            m_pens.push_back(ZqPaint::ElementPen(0, 1.0, curve.GetColor()));
        }
    }
    void Draw()
    {
        m_image.fill(Qt::black);
        QPainter painter(&m_image);
        painter.setTransform(m_transform);
        for (size_t i = 0; i < m_polylines.size(); ++i) {
            painter.setPen(m_pens[i]);
            painter.drawPolyline(m_polylines[i]);
        }
    }

private:
    std::vector<QPolygonF> m_polylines;
    std::vector<QPen> m_pens;
    QImage m_image;
    QTransform m_transform;
};
