#include "CrossMarksPicture.h"

#include "kernel/ZqPaint.h"

#include <QPaintDevice>

#include <cmath>

namespace {

// The pixels a cross's arms and frame may reach beyond their geometric extent.
constexpr int kCrossPixelReach = 2;

std::vector<QPointF> Flattened(const QList<const QList<CZqPoint> *> &pointLists)
{
    size_t count = 0;
    for (const QList<CZqPoint> *list : pointLists)
        count += list ? list->size() : 0;
    std::vector<QPointF> points;
    points.reserve(count);
    for (const QList<CZqPoint> *list : pointLists)
        if (list)
            for (const CZqPoint &pt : *list)
                points.emplace_back(pt.x, pt.y);
    return points;
}

bool IsNoPoint(QPointF pt)
{
    return CZqPoint(pt.x(), pt.y(), 0.0).IsInfPt();
}

} // namespace

CrossMarksPicture::Look CrossMarksPicture::LookOf(const QPainter *painter, COLORREF arms, COLORREF frames,
                                                  double size)
{
    const QPaintDevice *device = painter->device();
    return Look{QSize(device->width(), device->height()),
                painter->transform(),
                painter->background().color(),
                painter->renderHints(),
                arms,
                frames,
                size};
}

void CrossMarksPicture::Reset()
{
    m_bValid = false;
    m_image = QImage();
    m_points.clear();
}

void CrossMarksPicture::Draw(QPainter *painter, const QList<const QList<CZqPoint> *> &pointLists,
                             COLORREF arms, COLORREF frames, double size)
{
    if (!painter || !(size > 0.0))
        return;
    const Look look = LookOf(painter, arms, frames, size);
    std::vector<QPointF> points = Flattened(pointLists);
    if (!m_bValid || !(look == m_look) || points.size() != m_points.size() || !Mend(points)) {
        m_look = look;
        Make(points);
    }
    m_points = std::move(points);
    if (m_image.isNull())
        return;
    painter->save();
    painter->resetTransform();
    painter->drawImage(QPointF(0, 0), m_image);
    painter->restore();
}

void CrossMarksPicture::Make(const std::vector<QPointF> &points)
{
    ++m_nMade;
    m_bValid = true;
    m_image = QImage(m_look.device, QImage::Format_ARGB32_Premultiplied);
    if (m_image.isNull())
        return;
    m_image.fill(Qt::transparent);
    QPainter picture(&m_image);
    DrawCrossesOf(picture, points);
}

bool CrossMarksPicture::Mend(const std::vector<QPointF> &points)
{
    QRegion moved;
    int count = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i] == m_points[i] || (IsNoPoint(points[i]) && IsNoPoint(m_points[i])))
            continue;
        if (++count > kMostMended)
            return false;
        for (QPointF pt : {m_points[i], points[i]})
            if (!IsNoPoint(pt))
                moved |= CrossPixels(pt);
    }
    moved &= QRect(QPoint(0, 0), m_look.device);
    if (moved.isEmpty() || m_image.isNull())
        return true;
    QPainter picture(&m_image);
    picture.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect &rect : moved)
        picture.fillRect(rect, Qt::transparent);
    picture.setCompositionMode(QPainter::CompositionMode_SourceOver);
    picture.setClipRegion(moved);
    // Every cross that reaches into the mended pixels is drawn there again, in its order.
    const double size = m_look.size;
    const QRectF near =
        m_look.view.inverted().mapRect(QRectF(moved.boundingRect())).adjusted(-size, -size, size, size);
    std::vector<QPointF> touching;
    for (QPointF pt : points)
        if (near.contains(pt) && !IsNoPoint(pt) && moved.intersects(CrossPixels(pt)))
            touching.push_back(pt);
    DrawCrossesOf(picture, touching);
    return true;
}

QRect CrossMarksPicture::CrossPixels(QPointF pt) const
{
    const double size = m_look.size;
    const QRectF layer(pt.x() - size, pt.y() - size, 2 * size, 2 * size);
    return m_look.view.mapRect(layer).toAlignedRect().adjusted(-kCrossPixelReach, -kCrossPixelReach,
                                                               kCrossPixelReach, kCrossPixelReach);
}

void CrossMarksPicture::DrawCrossesOf(QPainter &painter, const std::vector<QPointF> &points) const
{
    painter.setRenderHints(m_look.hints);
    painter.setBackground(m_look.background);
    painter.setTransform(m_look.view);
    QList<CZqPoint> marks;
    marks.reserve(static_cast<qsizetype>(points.size()));
    for (QPointF pt : points)
        marks.append(CZqPoint(pt.x(), pt.y(), 0.0));
    DrawCrosses(&painter, marks, m_look.arms, m_look.frames, m_look.size);
}
