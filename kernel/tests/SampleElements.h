// Elements of every kind with fields away from their defaults, for round trips and pictures.
#pragma once

#include "CZqArcCircle.h"
#include "CZqCircle.h"
#include "CZqCurve.h"
#include "CZqEllipse.h"
#include "CZqLayer.h"
#include "CZqPartDatas.h"
#include "CZqRect.h"
#include "CZqText.h"

#include <QList>
#include <QPointF>
#include <memory>
#include <vector>

// A default curve through the points (z 0).
inline CZqCurve CurveThrough(const QList<QPointF> &points)
{
    // The points go straight into m_ptArray and not through Add, so the curve keeps its default
    // style, pen and colour.
    CZqCurve curve;
    for (const QPointF &p : points)
        curve.m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
    return curve;
}

inline CZqCurve SampleCurve(int style = CZqCurve::StyleSmooth)
{
    CZqCurve c(style, 1, 2.0, 0x0000FF00);
    c.Add(CZqPoint(0, 0, 0), 1);
    // The one vertex with a z other than 0, so that a round trip losing z is noticed.
    c.Add(CZqPoint(40, 10, 0.5), 1);
    c.Add(CZqPoint(80, 60, 0), 1);
    c.Add(CZqPoint(20, 90, 0), 1);
    c.SetLineMode(ZQ_LM_JB, 1);
    c.SetSameCpMark(3);
    c.SetCutState(1);
    c.SetIsInSertPt(1);
    // Both values are exact in binary, so tests can compare them with == after loading. The count
    // passed below must match this array's length.
    const float pats[] = {3.0f, 1.5f};
    c.SetDaoPatSize(2);
    c.SetDaopPats(pats, 2);
    c.m_notch.name = QStringLiteral("刀口一");
    c.m_notch.notchIds = {4, 5};
    c.m_notch.host = GetInfoBy3Val(7, ZQ_KIND_CURVE, 0);
    c.m_topstitch.distance = 2.5;
    c.m_dash.entries = {1.0, 2.0};
    c.m_measure.typedLength = QStringLiteral("12'1/2");
    c.m_link.copyLinks = {GetInfoBy3Val(9, 1, 7)};
    return c;
}

inline CZqRect SampleRect()
{
    // Two opposite corners are enough: the rectangle spans 50 by 30.
    CZqRect r(2, 1.0, 0x00FF0000);
    r.Add(CZqPoint(10, 20, 0), 1);
    r.Add(CZqPoint(60, 50, 0), 1);
    r.SetAssiState(1);
    return r;
}

inline CZqCircle SampleCircle()
{
    CZqCircle c(CZqPoint(50, 50, 0), 25.0);
    c.SetColor(0x00123456);
    c.SetDaKongState(1);
    return c;
}

inline CZqArcCircle SampleArc()
{
    CZqArcCircle a;
    // The second and third points both lie 30 away from the first, in directions at right angles.
    a.SetArcCircle(CZqPoint(0, 0, 0), CZqPoint(30, 0, 0), CZqPoint(0, 30, 0), 0);
    a.SetPenWidth(3.0);
    return a;
}

inline CZqEllipse SampleEllipse()
{
    CZqEllipse e;
    e.SetEllipse(CZqPoint(0, 0, 0), CZqPoint(80, 40, 0));
    e.SetColor(0x00808000);
    return e;
}

inline CZqText SampleText()
{
    CZqText t;
    t.SetAngle(30.0);
    t.SetStartPt(CZqPoint(5, 95, 0));
    t.SetSize(12.0);
    // Chinese and Latin letters together show whether a store keeps text beyond ASCII. Pictures
    // need other text, so the render test replaces it.
    t.SetText(QStringLiteral("前片 Front"));
    t.m_strRemark = QStringLiteral("备注");
    t.m_strLabelPart = QStringLiteral("部位");
    t.m_strLabelSize = QStringLiteral("XL");
    t.SetIsCpProtyText(1);
    return t;
}

// Holds four elements and one region, and the serialize test counts on exactly these numbers. The
// elements are clones because each sample is a temporary that is gone at the end of its statement.
inline CZqPartDatas SamplePart()
{
    CZqPartDatas part;
    part.SetPartName(QStringLiteral("纽扣"));
    part.SetContainerName(QStringLiteral("辅料"));
    part.SetPartNum(3);
    part.SetPartKind(CZqPartDatas::KindFastener);
    part.m_strClassCode = QStringLiteral("A1");
    part.m_strFixNumber = QStringLiteral("007");
    part.SetBasePoint(CZqPoint(1, 2, 0));
    StruMatInfo mat;
    mat.SetText(StruMatInfo::kMID, QStringLiteral("M-001"));
    mat.SetInt(StruMatInfo::kColType, 4);
    part.AddPartMatInfo(mat);
    part.AddData(SampleCurve().Clone());
    part.AddData(SampleRect().Clone());
    part.AddData(SampleCircle().Clone());
    part.AddData(SampleEllipse().Clone());
    FillColorRegion region;
    CurveRecord rec;
    rec.curve = SampleCurve(CZqCurve::StylePolyline);
    // The same id, 11, goes into outlineInfo below, so the outline's record and its reference name
    // the same source curve.
    rec.sourceId = 11;
    region.outlineRecords.append(rec);
    region.outlineInfo.append(GetInfoBy3Val(11, ZQ_KIND_CURVE, -1));
    region.fillColor = 0x00CCDDEE;
    // 1 marks the fill as in use, the same value the scheme fill tests set for such fills.
    region.stateWord = 1;
    region.colorName = QStringLiteral("米白");
    // The explicit length of 9 covers the byte 0x89 and the eight characters after it. The bytes
    // are no real image; they only have to come back unchanged.
    region.picture = QByteArray("\x89PNG fake", 9);
    part.DaoAddRegion(region);
    return part;
}

// One element of each kind, in a fixed order.
inline std::vector<std::unique_ptr<CZqBase>> SampleElementsOfEveryKind()
{
    // The vector owns the clones, and callers may read but need not free them. The truncation test
    // relies on there being seven, so a new kind means changing that number and AddSampleElements
    // as well.
    std::vector<std::unique_ptr<CZqBase>> all;
    all.emplace_back(SampleCurve().Clone());
    all.emplace_back(SampleRect().Clone());
    all.emplace_back(SampleCircle().Clone());
    all.emplace_back(SampleArc().Clone());
    all.emplace_back(SampleEllipse().Clone());
    all.emplace_back(SampleText().Clone());
    all.emplace_back(SamplePart().Clone());
    return all;
}

// Adds one element of each kind to layer, in the order of SampleElementsOfEveryKind.
inline void AddSampleElements(CZqLayer &layer)
{
    // The layer's Add calls take the samples themselves, where the vector above needs clones on
    // the heap.
    layer.AddCurve(SampleCurve());
    layer.AddRect(SampleRect());
    layer.AddCircle(SampleCircle());
    layer.AddArcCircle(SampleArc());
    layer.AddEllipse(SampleEllipse());
    layer.AddText(SampleText());
    layer.AddPart(SamplePart());
}
