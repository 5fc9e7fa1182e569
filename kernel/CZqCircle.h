// A circle: centre and radius.
#pragma once

#include "CZqBase.h"
#include "ZqList.h"

class CZqCurve;

class CZqCircle : public CZqBase
{
public:
    // The outline points of the last AddAllpt.
    ZqList<CZqPoint> m_ptArray;

    CZqCircle();
    CZqCircle(const CZqPoint &centre, double radius);

    QString ClassName() const override { return QStringLiteral("CZqCircle"); }
    CZqBase *Clone() const override { return new CZqCircle(*this); }
    void Serialize(CArchive *ar, const QString &version) override;
    void Draw(QPainter *painter, double scale, const ZQRECT &clip) override;
    void Transform(const QTransform &t) override;
    QPolygonF GetOutline() const override;
    bool IsClosedOutline() const override { return true; }
    int IsPtOn(const CZqPoint &pt, double tol) override;
    double GetPerimeter() override;
    double GetArea() override;
    ZQRECT GetExternalRect() override;

    const CZqPoint &GetCenterPt() const { return m_ptCenter; }
    // Moves the centre; the radius stays.
    void SetCenterpt(const CZqPoint &pt)
    {
        m_ptCenter = pt;
        Touch(true);
    }
    double GetRadius() const { return m_dRadius; }
    void SetRadius(double r)
    {
        m_dRadius = r;
        Touch(true);
    }
    // Fills m_ptArray with the closed outline polygon (first point repeated last).
    void AddAllpt();
    // The outline as a closed polyline curve.
    CZqCurve GetCurveCircle() const;

private:
    CZqPoint m_ptCenter;
    double m_dRadius = 0.0;
};
