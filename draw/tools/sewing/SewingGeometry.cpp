#include "SewingGeometry.h"

#include "CZqToolObject.h"

#include "kernel/CZqCurve.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <QList>

#include <algorithm>
#include <cmath>

int IsPointOnSegmentLine(const CZqPoint &p, const CZqPoint &a, const CZqPoint &b)
{
    if (ZqGeom::PointSegmentDistance(p.C2S(), a.C2S(), b.C2S()) <= 1.0 || Is2PtEqual(p, a, 0.1) ||
        Is2PtEqual(p, b, 0.1))
        return 1;
    return std::fabs(GetK(a, b) - GetK(p, b)) < 0.01 ? 1 : 0;
}

CZqPoint Shifted(const CZqPoint &p, double dx, double dy)
{
    return CZqPoint(p.x + dx, p.y + dy, 0.0);
}

CZqCurve WorkCurveThrough(const QList<CZqPoint> &points)
{
    CZqCurve curve(2, 0, 1.0, 0);
    for (const CZqPoint &p : points)
        curve.Add(p, 1);
    return curve;
}

CZqPoint MidPoint(const CZqPoint &a, const CZqPoint &b)
{
    return CZqPoint((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, 0.0);
}

double SegmentNormalSlope(double k)
{
    if (k == 1e20)
        return 0.0;
    if (k == 0.0)
        return 1e20;
    return -1.0 / k;
}

namespace {

void SortPair(const CZqPoint &from, const CZqPoint &to, CZqPoint first, CZqPoint second,
              QList<CZqPoint> &left, QList<CZqPoint> &right)
{
    first.z = second.z = 0.0;
    if (isLeft(from, to, first) > 0.0) {
        left.append(first);
        right.append(second);
    } else {
        left.append(second);
        right.append(first);
    }
}

} // namespace

void CurveSidePoints(const CZqCurve &curve, double d, QList<CZqPoint> &left, QList<CZqPoint> &right)
{
    left.clear();
    right.clear();
    const int n = curve.GetPtSize();
    for (int i = 0; i + 1 < n; ++i) {
        const CZqPoint p = curve.GetPoint(i), q = curve.GetPoint(i + 1);
        double kp = 0.0, kq = 0.0;
        if (n > 2) {
            kp = curve.GetNodePtNormVal(i);
            kq = curve.GetNodePtNormVal(i + 1);
        } else {
            kp = kq = SegmentNormalSlope(GetK(p, q));
        }
        CZqPoint a1, a2, b1, b2;
        if (i == 0) {
            CZqToolObject::GetPointsOnSlope(d, kp, p, a1, a2);
            SortPair(p, q, a1, a2, left, right);
        }
        CZqToolObject::GetPointsOnSlope(d, kq, q, b1, b2);
        SortPair(p, q, b1, b2, left, right);
    }
}

CZqCurve ZigzagFromCurve(const CZqCurve &curve, double spacing, double height)
{
    CZqCurve zigzag(2, 0, 1.0, 0);
    if (curve.GetPtSize() < 2 || !(spacing > 0.0))
        return zigzag;
    CZqCurve source = curve;
    if (source.GetPtSize() < 3)
        source.m_ptArray.insert(1, MidPoint(source.m_ptArray[0], source.m_ptArray[1]));
    QList<PT_ON_CURVE_INFO> division;
    GetCurveDividerPoint(&source, spacing, division);
    QList<CZqPoint> nodes;
    for (const PT_ON_CURVE_INFO &rec : division)
        nodes << CZqPoint(rec.pt.x, rec.pt.y, 0.0);
    if (nodes.size() < 2)
        return zigzag;
    QList<CZqPoint> left, right;
    CurveSidePoints(WorkCurveThrough(nodes), height, left, right);
    for (int i = 0; i < nodes.size(); ++i) {
        if (i == 0 || i == nodes.size() - 1)
            zigzag.m_ptArray.append(nodes.at(i));
        else
            zigzag.m_ptArray.append(i % 2 == 1 ? right.at(i) : left.at(i));
    }
    zigzag.SetCurveStyle(1);
    return zigzag;
}
