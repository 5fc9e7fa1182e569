/*
 * Keeps a rectangle as two opposite corners and a turn, and derives its width, height, remaining
 * corners and hit test from these on request. All of those go through OwnDiagonal, which undoes
 * the turn first. Transform has to move the corners and the angle together, because the same two
 * corners with another angle describe a different rectangle.
 */
#include "CZqRect.h"

#include "ZqBoundedDraw.h"
#include "ZqGeometry.h"
#include "ZqSerial.h"
#include "ZqTags.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr quint16 kRectVersion = 1;

} // namespace

CZqRect::CZqRect() : CZqRect(0, 1.0, 0) {}

CZqRect::CZqRect(int penStyle, double penWidth, COLORREF colour) : CZqBase(penStyle, penWidth, colour) {}

// The start is taken only while it is unset, and taking it clears the end, so the rectangle stays
// incomplete until the next call. After that every call moves the end, whatever its flag.
void CZqRect::Add(const CZqPoint &pt, int flag)
{
    Touch(true);
    if (flag == 1 && m_ptStart.IsInfPt()) {
        m_ptStart = pt;
        m_ptEnd.Clear();
        return;
    }
    m_ptEnd = pt;
}

void CZqRect::Clear()
{
    Touch(true);
    m_ptStart.Clear();
    m_ptEnd.Clear();
    m_dAngle = 0.0;
}

QPointF CZqRect::OwnDiagonal() const
{
    // Turns the diagonal back by the angle: start (0, 0), end (-2, 3) and 90 degrees give (3, 2),
    // so the width is 3 and the height 2. A part is negative when the end lies on the other side
    // of the start.
    const double a = -m_dAngle * ZqConst::kPi / 180.0;
    const double dx = m_ptEnd.x - m_ptStart.x, dy = m_ptEnd.y - m_ptStart.y;
    return QPointF(dx * std::cos(a) - dy * std::sin(a), dx * std::sin(a) + dy * std::cos(a));
}

double CZqRect::GetWidth() const
{
    return IsComplete() ? std::fabs(OwnDiagonal().x()) : 0.0;
}

double CZqRect::GetHeight() const
{
    return IsComplete() ? std::fabs(OwnDiagonal().y()) : 0.0;
}

QPolygonF CZqRect::GetOutline() const
{
    if (!IsComplete())
        return QPolygonF();
    const QPointF d = OwnDiagonal();
    const double a = m_dAngle * ZqConst::kPi / 180.0;
    const QPointF u(std::cos(a), std::sin(a));
    const QPointF v(-std::sin(a), std::cos(a));
    const QPointF s(m_ptStart.x, m_ptStart.y);
    return QPolygonF({s, s + u * d.x(), QPointF(m_ptEnd.x, m_ptEnd.y), s + v * d.y()});
}

int CZqRect::IsPtInRect(const CZqPoint &pt) const
{
    if (!IsComplete())
        return 0;
    const double a = -m_dAngle * ZqConst::kPi / 180.0;
    const double px = pt.x - m_ptStart.x, py = pt.y - m_ptStart.y;
    const double ox = px * std::cos(a) - py * std::sin(a), oy = px * std::sin(a) + py * std::cos(a);
    const QPointF d = OwnDiagonal();
    // The diagonal can be negative on either axis, so the limits are put in order before the
    // comparison.
    return (ox >= std::min(0.0, d.x()) && ox <= std::max(0.0, d.x()) && oy >= std::min(0.0, d.y()) &&
            oy <= std::max(0.0, d.y()))
               ? 1
               : 0;
}

void CZqRect::Transform(const QTransform &t)
{
    Touch(true);
    if (m_ptStart.IsInfPt())
        return;
    ZqGeom::MapPoint(t, m_ptStart);
    ZqGeom::MapPoint(t, m_ptEnd);
    m_dAngle = ZqGeom::MapAngle(t, m_dAngle);
    // A tiny remainder from the mapping becomes exactly 0, so an unturned rectangle stays
    // unturned.
    if (std::fabs(m_dAngle) < 1e-9)
        m_dAngle = 0.0;
}

void CZqRect::Draw(QPainter *painter, double scale, const ZQRECT &clip)
{
    if (!IsComplete() || !BeginDraw(painter, scale, clip))
        return;
    ZqPaint::DrawPolyline(painter, GetOutline(), true);
    EndDraw(painter, scale);
}

void CZqRect::Serialize(CArchive *ar, const QString &version)
{
    Q_UNUSED(version);
    if (!BeginSerialize(ar, ZqTags::kRect, kRectVersion))
        return;
    ZqSerial::Io(*ar, m_ptStart);
    ZqSerial::Io(*ar, m_ptEnd);
    ZqSerial::Io(*ar, m_dAngle);
    EndSerialize(ar);
}
