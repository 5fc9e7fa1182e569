/*
 * Keeps an ellipse as a centre, two semi-axes and a turn in degrees, and works out its outline,
 * area and picture from these values on demand. Draw and AddCurEllipsePt both take their points
 * from GetOutline, which is empty while the centre is unset. The methods here that change the
 * shape or the stored points call Touch(true) first.
 */
#include "CZqEllipse.h"

#include "ZqBoundedDraw.h"
#include "ZqGeometry.h"
#include "ZqSerial.h"
#include "ZqTags.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr quint16 kEllipseVersion = 1;

} // namespace

CZqEllipse::CZqEllipse() = default;

void CZqEllipse::SetAxis(double a, double b)
{
    Touch(true);
    m_dAxisA = std::fabs(a);
    m_dAxisB = std::fabs(b);
}

void CZqEllipse::SetEllipse(const CZqPoint &corner1, const CZqPoint &corner3)
{
    Touch(true);
    // Corners (0,0) and (10,4) give centre (5,2) and semi-axes 5 and 2. SetAxis drops the signs,
    // so the corners may come in either order.
    m_ptCenter = CZqPoint((corner1.x + corner3.x) / 2.0, (corner1.y + corner3.y) / 2.0, 0.0);
    SetAxis((corner3.x - corner1.x) / 2.0, (corner3.y - corner1.y) / 2.0);
    m_dAngle = 0.0;
}

double CZqEllipse::GetAxisL() const
{
    return std::max(m_dAxisA, m_dAxisB);
}

double CZqEllipse::GetAxisS() const
{
    return std::min(m_dAxisA, m_dAxisB);
}

QPolygonF CZqEllipse::GetOutline() const
{
    if (m_ptCenter.IsInfPt())
        return QPolygonF();
    QPolygonF poly =
        ZqGeom::ArcPolygon(QPointF(m_ptCenter.x, m_ptCenter.y), m_dAxisA, m_dAxisB, m_dAngle, 0.0, 360.0);
    // The full sweep ends where it began, so the repeated point goes; callers close the outline
    // themselves.
    poly.removeLast();
    return poly;
}

double CZqEllipse::GetArea()
{
    return ZqConst::kPi * m_dAxisA * m_dAxisB;
}

void CZqEllipse::AddCurEllipsePt(int flag)
{
    Touch(true);
    m_ptArray.clear();
    for (const QPointF &p : GetOutline())
        m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
    if (flag == 1 && !m_ptArray.isEmpty())
        m_ptArray.append(m_ptArray.first());
}

void CZqEllipse::Transform(const QTransform &t)
{
    Touch(true);
    if (m_ptCenter.IsInfPt())
        return;
    ZqGeom::MapPoint(t, m_ptCenter);
    // One factor serves both semi-axes, so their ratio stays the same.
    const double s = ZqGeom::ScaleOf(t);
    m_dAxisA *= s;
    m_dAxisB *= s;
    m_dAngle = ZqGeom::MapAngle(t, m_dAngle);
}

void CZqEllipse::Draw(QPainter *painter, double scale, const ZQRECT &clip)
{
    if (m_ptCenter.IsInfPt() || !BeginDraw(painter, scale, clip))
        return;
    ZqPaint::DrawPolyline(painter, GetOutline(), true);
    EndDraw(painter, scale);
}

void CZqEllipse::Serialize(CArchive *ar, const QString &version)
{
    Q_UNUSED(version);
    if (!BeginSerialize(ar, ZqTags::kEllipse, kEllipseVersion))
        return;
    // The order of these calls is the stored layout; changing it breaks reading of data already
    // written.
    ZqSerial::Io(*ar, m_ptCenter);
    ZqSerial::Io(*ar, m_dAxisA);
    ZqSerial::Io(*ar, m_dAxisB);
    ZqSerial::Io(*ar, m_dAngle);
    EndSerialize(ar);
}
