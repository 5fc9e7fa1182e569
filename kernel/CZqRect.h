// A rectangle: a start corner, the opposite corner and a turn (degrees) about the start.
#pragma once

#include "CZqBase.h"

class CZqRect : public CZqBase
{
public:
    CZqRect();
    CZqRect(int penStyle, double penWidth, COLORREF colour);

    QString ClassName() const override { return QStringLiteral("CZqRect"); }
    CZqBase *Clone() const override { return new CZqRect(*this); }
    void Serialize(CArchive *ar, const QString &version) override;
    void Draw(QPainter *painter, double scale, const ZQRECT &clip) override;
    void Transform(const QTransform &t) override;
    // The four corners from the start corner on.
    QPolygonF GetOutline() const override;
    bool IsClosedOutline() const override { return true; }

    // flag 1: the first corner, then the fixed opposite corner; flag 0: the moving corner.
    void Add(const CZqPoint &pt, int flag);
    void Clear();
    void SetStartPt(const CZqPoint &pt)
    {
        m_ptStart = pt;
        Touch(true);
    }
    void SetEndPt(const CZqPoint &pt)
    {
        m_ptEnd = pt;
        Touch(true);
    }
    const CZqPoint &GetStartPt() const { return m_ptStart; }
    const CZqPoint &GetEndPt() const { return m_ptEnd; }
    double GetAngle() const { return m_dAngle; }
    double GetWidth() const;
    double GetHeight() const;
    int IsComplete() const { return (!m_ptStart.IsInfPt() && !m_ptEnd.IsInfPt()) ? 1 : 0; }
    // Inside the rectangle or on its border.
    int IsPtInRect(const CZqPoint &pt) const;

private:
    // The opposite corner in the rectangle's own axes.
    QPointF OwnDiagonal() const;

    CZqPoint m_ptStart;
    CZqPoint m_ptEnd;
    double m_dAngle = 0.0;
};
