/*
 * Keeps an arc as centre, start, end and direction and derives the rest on demand: the sweep comes
 * from the two angles, the outline from angle, sweep and radius. Draw and AddArcPts both work from
 * that outline. The point list is the one derived value kept, and SetArcCircle and Transform do
 * not update it.
 */
#include "CZqArcCircle.h"

#include "ZqBoundedDraw.h"
#include "ZqGeometry.h"
#include "ZqSerial.h"
#include "ZqTags.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr quint16 kArcVersion = 1;

double AngleOf(const CZqPoint &centre, const CZqPoint &p)
{
    double a = std::atan2(p.y - centre.y, p.x - centre.x) * 180.0 / ZqConst::kPi;
    if (a < 0.0)
        a += 360.0;
    // A tiny negative angle such as -1e-15 becomes exactly 360 in the addition, so it is folded to
    // 0 to keep the range half-open.
    return a >= 360.0 ? 0.0 : a;
}

} // namespace

CZqArcCircle::CZqArcCircle() = default;

void CZqArcCircle::SetArcCircle(const CZqPoint &centre, const CZqPoint &start, const CZqPoint &end,
                                int direction)
{
    Touch(true);
    m_ptCenter = centre;
    m_ptStart = start;
    m_ptEnd = end;
    m_nDirection = direction ? 1 : 0;
}

double CZqArcCircle::GetRadius() const
{
    return (m_ptCenter.IsInfPt() || m_ptStart.IsInfPt()) ? 0.0 : Distance(m_ptCenter, m_ptStart);
}

double CZqArcCircle::GetAngle() const
{
    return AngleOf(m_ptCenter, m_ptStart);
}

double CZqArcCircle::GetSweep() const
{
    // With start at 350 and end at 10 the difference is -340: direction 0 gives 20, direction 1
    // keeps -340. Equal angles give a full circle, 360 or -360, not an empty arc.
    double sweep = AngleOf(m_ptCenter, m_ptEnd) - GetAngle();
    if (m_nDirection == 0) {
        if (sweep <= 0.0)
            sweep += 360.0;
    } else {
        if (sweep >= 0.0)
            sweep -= 360.0;
    }
    return sweep;
}

CZqPoint CZqArcCircle::GetArccEndPt() const
{
    // Only the direction of the stored end counts: centre (0, 0), start (5, 0) and end (0, 9) give
    // (0, 5).
    const double r = GetRadius();
    const double a = AngleOf(m_ptCenter, m_ptEnd) * ZqConst::kPi / 180.0;
    return CZqPoint(m_ptCenter.x + r * std::cos(a), m_ptCenter.y + r * std::sin(a), 0.0);
}

QPolygonF CZqArcCircle::GetOutline() const
{
    if (m_ptCenter.IsInfPt() || m_ptStart.IsInfPt() || m_ptEnd.IsInfPt())
        return QPolygonF();
    const double r = GetRadius();
    return ZqGeom::ArcPolygon(QPointF(m_ptCenter.x, m_ptCenter.y), r, r, 0.0, GetAngle(), GetSweep());
}

void CZqArcCircle::AddArcPts()
{
    Touch(true);
    m_ptArray.clear();
    for (const QPointF &p : GetOutline())
        m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
}

void CZqArcCircle::Transform(const QTransform &t)
{
    Touch(true);
    for (CZqPoint *p : {&m_ptCenter, &m_ptStart, &m_ptEnd})
        ZqGeom::MapPoint(t, *p);
    // A mirror turns the running direction round.
    if (t.determinant() < 0.0)
        m_nDirection = 1 - m_nDirection;
}

void CZqArcCircle::Draw(QPainter *painter, double scale, const ZQRECT &clip)
{
    const QPolygonF poly = GetOutline();
    // A false BeginDraw has saved nothing, so EndDraw must not follow.
    if (poly.isEmpty() || !BeginDraw(painter, scale, clip))
        return;
    ZqPaint::DrawPolyline(painter, poly);
    EndDraw(painter, scale);
}

void CZqArcCircle::Serialize(CArchive *ar, const QString &version)
{
    Q_UNUSED(version);
    if (!BeginSerialize(ar, ZqTags::kArc, kArcVersion))
        return;
    ZqSerial::Io(*ar, m_ptCenter);
    ZqSerial::Io(*ar, m_ptStart);
    ZqSerial::Io(*ar, m_ptEnd);
    ZqSerial::Io(*ar, m_nDirection);
    EndSerialize(ar);
}
