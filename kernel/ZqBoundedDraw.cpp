#include "ZqBoundedDraw.h"

#include "ZqConstants.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>
#include <optional>
#include <utility>

namespace {

// Device coordinates up to this size go to the painter unchanged.
constexpr double kDeviceLimit = 1e6;
// Room around the device for pen widths, caps and joins, in device pixels.
constexpr double kMargin = 64.0;
// Halvings of a cubic before it is flattened as it is (a double has 53 bits).
constexpr int kMaxHalvings = 60;

// Finite and not the kernel's no point (x or y at 1e20 or beyond).
bool IsDrawable(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && p.x() < ZqConst::kNoPoint &&
           p.y() < ZqConst::kNoPoint;
}

bool FitsDevice(const QPainter *painter, const QRectF &box)
{
    const QRectF d = painter->combinedTransform().mapRect(box);
    return std::fabs(d.left()) <= kDeviceLimit && std::fabs(d.right()) <= kDeviceLimit &&
           std::fabs(d.top()) <= kDeviceLimit && std::fabs(d.bottom()) <= kDeviceLimit;
}

// The part of segment a-b inside box (Liang-Barsky); none when it misses.
std::optional<std::pair<QPointF, QPointF>> ClipSegment(const QPointF &a, const QPointF &b, const QRectF &box)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    return std::make_pair(QPointF(a.x() + t0 * dx, a.y() + t0 * dy),
                          QPointF(a.x() + t1 * dx, a.y() + t1 * dy));
}

// Collects the visible pieces of a path in device coordinates and draws them back through the
// painter's transform.
class ClippedPolylines
{
public:
    ClippedPolylines(QPainter *painter, const QRectF &visible) : m_painter(painter), m_visible(visible) {}

    void Segment(const QPointF &a, const QPointF &b)
    {
        const auto piece = ClipSegment(a, b, m_visible);
        if (!piece) {
            Break();
            return;
        }
        if (m_run.isEmpty() || m_run.last() != piece->first) {
            Break();
            m_run.append(piece->first);
        }
        m_run.append(piece->second);
    }

    void Break()
    {
        if (m_run.size() >= 2)
            m_painter->drawPolyline(m_painter->combinedTransform().inverted().map(m_run));
        m_run.clear();
    }

private:
    QPainter *m_painter;
    QRectF m_visible;
    QPolygonF m_run;
};

// A cubic in device coordinates: halved (its hull shrinking toward the curve) until a piece
// is no larger than the visible area, then flattened by Qt; pieces whose hull misses the
// visible area are left out, so the work stays bounded however large the curve is.
void AddCubic(ClippedPolylines &out, const QRectF &visible, const QPointF (&c)[4], int depth)
{
    const QRectF hull = QPolygonF{c[0], c[1], c[2], c[3]}.boundingRect();
    if (!hull.intersects(visible)) {
        out.Break();
        return;
    }
    if (depth == 0 || (hull.width() <= visible.width() && hull.height() <= visible.height())) {
        QPainterPath piece(c[0]);
        piece.cubicTo(c[1], c[2], c[3]);
        const QPolygonF flat = piece.toSubpathPolygons().value(0);
        for (int k = 0; k + 1 < flat.size(); ++k)
            out.Segment(flat[k], flat[k + 1]);
        return;
    }
    const QPointF ab = (c[0] + c[1]) / 2, bc = (c[1] + c[2]) / 2, cd = (c[2] + c[3]) / 2;
    const QPointF abc = (ab + bc) / 2, bcd = (bc + cd) / 2, mid = (abc + bcd) / 2;
    AddCubic(out, visible, {c[0], ab, abc, mid}, depth - 1);
    AddCubic(out, visible, {mid, bcd, cd, c[3]}, depth - 1);
}

void DrawClipped(QPainter *painter, const QPainterPath &path)
{
    const QTransform toDevice = painter->combinedTransform();
    const QPaintDevice *device = painter->device();
    if (!device || !toDevice.isInvertible())
        return;
    const QRectF visible =
        QRectF(0, 0, device->width(), device->height()).adjusted(-kMargin, -kMargin, kMargin, kMargin);
    ClippedPolylines out(painter, visible);
    QPointF current;
    bool hasCurrent = false;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const int points = e.isCurveTo() ? 4 : 2;
        if (i + points - 2 >= path.elementCount())
            break;
        QPointF c[4] = {current, e};
        bool drawable = hasCurrent && !e.isMoveTo();
        for (int k = 2; k < points; ++k)
            c[k] = path.elementAt(i + k - 1);
        for (int k = 0; k < points; ++k) {
            drawable = drawable && IsDrawable(c[k]);
            c[k] = toDevice.map(c[k]);
        }
        if (!drawable)
            out.Break();
        else if (e.isLineTo())
            out.Segment(c[0], c[1]);
        else
            AddCubic(out, visible, c, kMaxHalvings);
        current = path.elementAt(i + points - 2);
        hasCurrent = IsDrawable(current);
        i += points - 2;
    }
    out.Break();
}

} // namespace

namespace ZqPaint {

void DrawPath(QPainter *painter, const QPainterPath &path)
{
    if (FitsDevice(painter, path.controlPointRect()))
        painter->drawPath(path);
    else
        DrawClipped(painter, path);
}

void DrawPolyline(QPainter *painter, const QPolygonF &polygon, bool closed)
{
    if (!FitsDevice(painter, polygon.boundingRect())) {
        QPainterPath path;
        path.addPolygon(polygon);
        if (closed)
            path.closeSubpath();
        DrawClipped(painter, path);
    } else if (closed) {
        painter->drawPolygon(polygon);
    } else {
        painter->drawPolyline(polygon);
    }
}

void DrawEllipse(QPainter *painter, const QPointF &centre, double radius)
{
    const QRectF box(centre.x() - radius, centre.y() - radius, 2.0 * radius, 2.0 * radius);
    if (FitsDevice(painter, box)) {
        painter->drawEllipse(centre, radius, radius);
        return;
    }
    QPainterPath path;
    path.addEllipse(box);
    DrawClipped(painter, path);
}

} // namespace ZqPaint
