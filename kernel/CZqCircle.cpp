/*
 * Implements a circle from a centre and a radius; outline, hit test, measures, extent and drawing
 * are worked out afresh from these two values. A centre that is the no-point value gives an empty
 * outline, a missed hit test, no extent and no drawing, while perimeter and area depend on the
 * radius alone. GetOutline leaves the ring open, AddAllpt stores it closed in m_ptArray, and
 * GetCurveCircle hands that list to a polyline curve.
 */
#include "CZqCircle.h"

#include "CZqCurve.h"
#include "ZqBoundedDraw.h"
#include "ZqGeometry.h"
#include "ZqSerial.h"
#include "ZqTags.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr quint16 kCircleVersion = 1;

} // namespace

CZqCircle::CZqCircle() = default;

CZqCircle::CZqCircle(const CZqPoint &centre, double radius) : m_ptCenter(centre), m_dRadius(radius) {}

QPolygonF CZqCircle::GetOutline() const
{
    if (m_ptCenter.IsInfPt())
        return QPolygonF();
    QPolygonF poly =
        ZqGeom::ArcPolygon(QPointF(m_ptCenter.x, m_ptCenter.y), m_dRadius, m_dRadius, 0.0, 0.0, 360.0);
    // The outline counts as closed without a repeated point, so the last vertex goes; AddAllpt
    // appends the first one again.
    poly.removeLast();
    return poly;
}

int CZqCircle::IsPtOn(const CZqPoint &pt, double tol)
{
    if (m_ptCenter.IsInfPt())
        return 0;
    if (tol < 0.0)
        tol = ZqConst::kDefaultPickTolerance;
    // The rim is tested, not the disc: radius 10 with tolerance 0.5 accepts distances from 9.5 to
    // 10.5.
    return std::fabs(Distance(pt, m_ptCenter) - m_dRadius) <= tol ? 1 : 0;
}

double CZqCircle::GetPerimeter()
{
    return 2.0 * ZqConst::kPi * m_dRadius;
}

double CZqCircle::GetArea()
{
    return ZqConst::kPi * m_dRadius * m_dRadius;
}

ZQRECT CZqCircle::GetExternalRect()
{
    if (m_ptCenter.IsInfPt())
        return ZqGeom::NoExtent();
    return ZQRECT{ZQPOINT{m_ptCenter.x - m_dRadius, m_ptCenter.y - m_dRadius, 0.0},
                  ZQPOINT{m_ptCenter.x + m_dRadius, m_ptCenter.y + m_dRadius, 0.0}};
}

void CZqCircle::Transform(const QTransform &t)
{
    Touch(true);
    if (m_ptCenter.IsInfPt())
        return;
    ZqGeom::MapPoint(t, m_ptCenter);
    m_dRadius *= ZqGeom::ScaleOf(t);
}

void CZqCircle::AddAllpt()
{
    Touch(true);
    m_ptArray.clear();
    const QPolygonF poly = GetOutline();
    for (const QPointF &p : poly)
        m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
    if (!m_ptArray.isEmpty())
        m_ptArray.append(m_ptArray.first());
}

CZqCurve CZqCircle::GetCurveCircle() const
{
    CZqCurve curve(CZqCurve::StylePolyline, GetPenStyle(), GetPenWidth(), GetColor());
    // AddAllpt overwrites m_ptArray, so a copy is filled and this const circle keeps its list.
    CZqCircle copy(*this);
    copy.AddAllpt();
    curve.m_ptArray = copy.m_ptArray;
    curve.SetIsCircle(1);
    return curve;
}

void CZqCircle::Draw(QPainter *painter, double scale, const ZQRECT &clip)
{
    if (m_ptCenter.IsInfPt() || !BeginDraw(painter, scale, clip))
        return;
    ZqPaint::DrawEllipse(painter, QPointF(m_ptCenter.x, m_ptCenter.y), m_dRadius);
    EndDraw(painter, scale);
}

void CZqCircle::Serialize(CArchive *ar, const QString &version)
{
    Q_UNUSED(version);
    if (!BeginSerialize(ar, ZqTags::kCircle, kCircleVersion))
        return;
    ZqSerial::Io(*ar, m_ptCenter);
    ZqSerial::Io(*ar, m_dRadius);
    EndSerialize(ar);
}
