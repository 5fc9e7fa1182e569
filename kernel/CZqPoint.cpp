#include "CZqPoint.h"

#include "ZqPaint.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

int CZqPoint::operator==(const CZqPoint &p) const
{
    return (std::fabs(x - p.x) < ZqConst::kPointEqual && std::fabs(y - p.y) < ZqConst::kPointEqual &&
            std::fabs(z - p.z) < ZqConst::kPointEqual)
               ? 1
               : 0;
}

CZqPoint::operator QPoint() const
{
    return QPoint(RoundHalfUp(x), RoundHalfUp(y));
}

int RoundHalfUp(double value)
{
    const double v = value + 0.5;
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0)
        return 2147483647;
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(v);
}

int CZqPoint::IsInfPt() const
{
    return (std::fabs(x) >= ZqConst::kNoPoint || std::fabs(y) >= ZqConst::kNoPoint) ? 1 : 0;
}

void CZqPoint::Clear()
{
    x = y = z = ZqConst::kNoPoint;
}

void CZqPoint::SetDrawType(int type, COLORREF colour, double size)
{
    drawType = type;
    color = colour;
    drawSize = size;
}

namespace {

// A dot marks a place on the screen: under a transform without turns its box goes to whole
// device pixels (at least one), where the raster engine draws the ellipse directly instead
// of through a flattened path.
void DrawDot(QPainter *painter, const QRectF &box)
{
    const QTransform world = painter->worldTransform();
    const bool plainView = !painter->viewTransformEnabled() || painter->window() == painter->viewport();
    if (!plainView || world.type() > QTransform::TxScale) {
        painter->drawEllipse(box);
        return;
    }
    const QRectF device = world.mapRect(box);
    // A dot far beyond any screen (or at no place at all) is not drawn: its box would not
    // fit the integers of a device rectangle.
    constexpr double DeviceLimit = 1 << 24;
    if (!(std::abs(device.left()) < DeviceLimit && std::abs(device.top()) < DeviceLimit &&
          device.width() < DeviceLimit && device.height() < DeviceLimit))
        return;
    const QRect whole(
        QPoint(RoundHalfUp(device.left()), RoundHalfUp(device.top())),
        QSize(std::max(1, RoundHalfUp(device.width())), std::max(1, RoundHalfUp(device.height()))));
    painter->setWorldTransform(QTransform());
    painter->drawEllipse(whole);
    painter->setWorldTransform(world);
}

} // namespace

// The painter's pen, brush and transform are as they were when the point is drawn.
void CZqPoint::Draw(QPainter *painter, double size) const
{
    if (!painter || IsInfPt())
        return;
    const double r = drawSize * (size > 0.0 ? size : 1.0);
    const QColor c = ZqPaint::VisibleColour(painter, color);
    const QPen pen = painter->pen();
    painter->setPen(ZqPaint::CosmeticPen(c, 1.0, Qt::SolidLine));
    const QPointF centre(x, y);
    switch (drawType) {
    case 1: // cross
        painter->drawLine(centre + QPointF(-r, -r), centre + QPointF(r, r));
        painter->drawLine(centre + QPointF(-r, r), centre + QPointF(r, -r));
        break;
    case 3: // square
        painter->drawRect(QRectF(centre - QPointF(r, r), centre + QPointF(r, r)));
        break;
    default: { // filled dot
        const QBrush brush = painter->brush();
        painter->setBrush(c);
        DrawDot(painter, QRectF(centre - QPointF(r, r), centre + QPointF(r, r)));
        painter->setBrush(brush);
        break;
    }
    }
    painter->setPen(pen);
}

void CZqPoint::Rotate(const CZqPoint &centre, double angle)
{
    const double a = angle * ZqConst::kPi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double dx = x - centre.x;
    const double dy = y - centre.y;
    x = centre.x + dx * c - dy * s;
    y = centre.y + dx * s + dy * c;
}

void CZqPoint::Transfer(const CZqPoint &offset)
{
    x += offset.x;
    y += offset.y;
}

void CZqPoint::Scale(const CZqPoint &centre, double factor)
{
    x = centre.x + (x - centre.x) * factor;
    y = centre.y + (y - centre.y) * factor;
}

double CZqPoint::Abs() const
{
    return std::sqrt(x * x + y * y);
}

QPoint CZqPoint::C2C() const
{
    return static_cast<QPoint>(*this);
}

CZqPoint ZQPt2CZqPt(const ZQPOINT &p)
{
    return CZqPoint(p);
}
