// A tool view of the sewing detail tools over an empty layer with a host that carries a real
// tool input bar (the tool libraries' shared fixture), with this library's and the
// framework's tools.
#pragma once

#include "SewingFixture.h"

#include "draw/views/tests/InputBarViewFixture.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqText.h"

struct SewingViewFixture : InputBarViewFixture
{
    // The drawing lies this far in from the window's corner.
    static constexpr double So = 30.0;

    explicit SewingViewFixture(const QString &viewClass)
        : InputBarViewFixture(viewClass, SewingAndFrameworkTools())
    {
    }
    int AddShifted(std::initializer_list<QPointF> points)
    {
        CZqCurve curve(1, 0, 1.0, 255);
        curve.SetIsDrawStaEndpt(0);
        for (const QPointF &p : points)
            curve.m_ptArray.append(CZqPoint(p.x() + So, p.y() + So, 0.0));
        return layer.AddCurve(curve);
    }
    // The drawing's bytes with no point where a box last met an element (a selection state,
    // which no undo step carries); compare with the same taken before.
    QByteArray DrawingBytes()
    {
        for (int i = 0; i < layer.GetCurveApt().GetSize(); ++i)
            layer.GetCurveApt()[i].SetSelPosPt(CZqPoint());
        for (int i = 0; i < layer.GetCircleApt().GetSize(); ++i)
            layer.GetCircleApt()[i].SetSelPosPt(CZqPoint());
        for (int i = 0; i < layer.GetTextApt().GetSize(); ++i)
            layer.GetTextApt()[i].SetSelPosPt(CZqPoint());
        return layer.ToQodBytes();
    }
    // The curve's points, less the drawing's offset.
    QList<QPointF> PointsOf(int id)
    {
        QList<QPointF> points;
        if (CZqCurve *curve = CurveById(id))
            for (const CZqPoint &p : curve->m_ptArray)
                points << QPointF(p.x - So, p.y - So);
        return points;
    }
};

inline void ExpectNear(const QList<QPointF> &actual, const QList<QPointF> &expected, const char *name)
{
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (int i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x(), expected[i].x(), 1e-6) << name << " point " << i;
        EXPECT_NEAR(actual[i].y(), expected[i].y(), 1e-6) << name << " point " << i;
    }
}
