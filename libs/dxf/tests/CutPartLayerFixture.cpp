/*
 * Builds kernel elements from plain points and adds them to one shared layer. The number the layer
 * returns is packed with the element's kind into the reference by which groups and notches name
 * it.
 */
#include "CutPartLayerFixture.h"

#include "CZqCircle.h"
#include "CZqPartDatas.h"
#include "CZqText.h"

QOELEMENTINFO CutPartLayerFixture::Curve(const QList<QPointF> &points, const CurveSetup &setup)
{
    CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, 0);
    for (const QPointF &p : points)
        curve.m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
    // The setup runs before the layer is given the curve, so its state goes in with it. An empty
    // std::function would throw when called, hence the test.
    if (setup)
        setup(curve);
    return GetInfoBy3Val(layer.AddCurve(curve), ZQ_KIND_CURVE, 0);
}

QOELEMENTINFO CutPartLayerFixture::Circle(QPointF centre, double radius)
{
    return GetInfoBy3Val(layer.AddCircle(CZqCircle(CZqPoint(centre.x(), centre.y(), 0.0), radius)),
                         ZQ_KIND_CIRCLE, 0);
}

QOELEMENTINFO CutPartLayerFixture::Text(QPointF start, const QString &value, double size, double angle)
{
    CZqText text;
    text.SetAngle(angle);
    text.SetStartPt(CZqPoint(start.x(), start.y(), 0.0));
    text.SetSize(size);
    text.SetText(value);
    return GetInfoBy3Val(layer.AddText(text), ZQ_KIND_TEXT, 0);
}

QOELEMENTINFO CutPartLayerFixture::Part(const QList<QPointF> &points, int drill)
{
    CZqPartDatas part;
    auto *curve = new CZqCurve(CZqCurve::StylePolyline, 0, 1.0, 0);
    for (const QPointF &p : points)
        curve->m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
    part.AddData(curve);
    auto *text = new CZqText;
    text->SetText(QStringLiteral("P"));
    part.AddData(text);
    // The drill state belongs to the part as a whole, not to the curve or text inside it.
    part.SetDaKongState(drill);
    return GetInfoBy3Val(layer.AddPart(part), ZQ_KIND_PART, 0);
}
