// A circular arc: centre, start point and end point. Direction 0 runs with increasing angle
// (clockwise on screen, y down), 1 against it.
#pragma once

#include "CZqBase.h"
#include "ZqList.h"

class CZqArcCircle : public CZqBase
{
public:
    // The arc points of the last AddArcPts, start to end.
    ZqList<CZqPoint> m_ptArray;

    CZqArcCircle();

    QString ClassName() const override { return QStringLiteral("CZqArcCircle"); }
    CZqBase *Clone() const override { return new CZqArcCircle(*this); }
    void Serialize(CArchive *ar, const QString &version) override;
    void Draw(QPainter *painter, double scale, const ZQRECT &clip) override;
    void Transform(const QTransform &t) override;
    QPolygonF GetOutline() const override;

    // The radius is the distance from centre to start; end gives the end direction.
    void SetArcCircle(const CZqPoint &centre, const CZqPoint &start, const CZqPoint &end, int direction);
    const CZqPoint &GetCenterPt() const { return m_ptCenter; }
    const CZqPoint &GetStartPt() const { return m_ptStart; }
    // The end point on the circle.
    CZqPoint GetArccEndPt() const;
    double GetRadius() const;
    int GetDirection() const { return m_nDirection; }
    // Start angle in degrees [0, 360), measured from (centre.x + R, centre.y).
    double GetAngle() const;
    // The sweep in degrees, in (0, 360], signed by the direction.
    double GetSweep() const;
    // Fills m_ptArray with the arc's points in order.
    void AddArcPts();

private:
    CZqPoint m_ptCenter;
    CZqPoint m_ptStart;
    CZqPoint m_ptEnd;
    int m_nDirection = 0;
};
