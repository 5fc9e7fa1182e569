// An ellipse: centre, semi-axes (long and short) and the turn of the long axis in degrees.
#pragma once

#include "CZqBase.h"
#include "ZqList.h"

class CZqEllipse : public CZqBase
{
public:
    // The outline points of the last AddCurEllipsePt.
    ZqList<CZqPoint> m_ptArray;

    CZqEllipse();

    QString ClassName() const override { return QStringLiteral("CZqEllipse"); }
    CZqBase *Clone() const override { return new CZqEllipse(*this); }
    void Serialize(CArchive *ar, const QString &version) override;
    void Draw(QPainter *painter, double scale, const ZQRECT &clip) override;
    void Transform(const QTransform &t) override;
    QPolygonF GetOutline() const override;
    bool IsClosedOutline() const override { return true; }
    double GetArea() override;

    // Semi-axes along x and y of the ellipse's own frame; the centre stays.
    void SetAxis(double a, double b);
    // The ellipse inscribed in the axis-parallel rectangle between two corners.
    void SetEllipse(const CZqPoint &corner1, const CZqPoint &corner3);
    void SetCenterPt(const CZqPoint &pt)
    {
        m_ptCenter = pt;
        Touch(true);
    }
    const CZqPoint &GetCenterPt() const { return m_ptCenter; }
    double GetAxisL() const;
    double GetAxisS() const;
    double GetAngle() const { return m_dAngle; }
    // Fills m_ptArray with the outline; flag 1 closes it with the first point again.
    void AddCurEllipsePt(int flag);

private:
    CZqPoint m_ptCenter;
    double m_dAxisA = 0.0;
    double m_dAxisB = 0.0;
    double m_dAngle = 0.0;
};
