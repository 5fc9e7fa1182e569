#include "SewMarkGeometry.h"

#include "SewingGeometry.h"

#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <cmath>

namespace {

double SlopeFrom(const CZqPoint &from, const CZqPoint &to)
{
    return to.x == from.x ? 1e20 : (to.y - from.y) / (to.x - from.x);
}

QList<CZqCurve> BuildParallelLines(CZqCurve &path, int lineCount, double d, CZqOffsetCurveTool &offset)
{
    QList<CZqCurve> curves{path};
    if (lineCount < 1 || lineCount > 4)
        return curves;
    path.SetPenStyle(1);
    if (lineCount == 1)
        return curves;
    CZqCurvePair pair = MakeParallelPair(path, d, offset);
    pair.first.SetPenStyle(1);
    curves << pair.first;
    if (lineCount == 2)
        return curves;
    pair.second.SetPenStyle(1);
    curves << pair.second;
    if (lineCount == 4) {
        CZqCurvePair outer = MakeParallelPair(path, 2.0 * d, offset);
        outer.first.SetPenStyle(1);
        curves << outer.first;
    }
    return curves;
}

} // namespace

CZqCurvePair MakeParallelPair(CZqCurve source, double d, CZqOffsetCurveTool &offset)
{
    if (source.GetPtSize() == 2)
        return CZqOffsetCurveTool::MakeLineOffsetPair(source, d);
    CZqCurvePair pair;
    if (source.GetPtSize() < 2)
        return pair;
    const CZqPoint p0 = source.GetPoint(0);
    CZqPoint a, b;
    CZqToolObject::GetPointsOnSlope(d, CZqToolObject::GetNormalSlope(source.GetOnCurvePtK(p0)), p0, a, b);
    pair.first = offset.MakeOffsetCurve(source, a, d, 1).curve;
    pair.second = offset.MakeOffsetCurve(source, b, d, 1).curve;
    return pair;
}

CZqCurve MakeDiamondChainCurve(const CZqCurve &division, const QList<CZqPoint> &left,
                               const QList<CZqPoint> &right, bool mirrored)
{
    const int n = division.GetPtSize();
    QList<CZqPoint> points;
    for (int j = 0; j < n; ++j) {
        if (j == 0 || j == n - 1)
            points << division.GetPoint(j);
        else
            points << (((j % 2 == 0) != mirrored) ? left[j] : right[j]);
    }
    return WorkCurveThrough(points);
}

QList<CZqCurve> MakeLadder(const QList<CZqPoint> &left, const QList<CZqPoint> &right)
{
    QList<CZqCurve> curves;
    for (int j = 0; j < left.size(); ++j)
        curves << WorkCurveThrough({left[j], right[j]});
    curves << WorkCurveThrough(left) << WorkCurveThrough(right);
    return curves;
}

CZqCurve MakeSquareWave(const QList<CZqPoint> &left, const QList<CZqPoint> &right)
{
    QList<CZqPoint> points;
    if (!left.isEmpty())
        points << left[0];
    for (int j = 0; j < right.size(); ++j) {
        points << right[j];
        if (j % 2 == 1) {
            points << left[j];
            if (j + 1 < left.size())
                points << left[j + 1];
        }
    }
    CZqCurve wave = WorkCurveThrough(points);
    wave.SetCurveStyle(1);
    return wave;
}

QList<CZqCurve> BuildSewMarks(CZqCurve &path, const SewMarkShape &shape, double a, double spacing,
                              CZqOffsetCurveTool &offset)
{
    QList<CZqCurve> marks;
    if (path.GetPtSize() >= 2 && shape.kind == 0) {
        marks = BuildParallelLines(path, shape.lineCount, a, offset);
    } else if (path.GetPtSize() >= 2 && shape.kind >= 1 && shape.kind <= 3 && spacing > 0.0) {
        CZqCurve copy = path;
        if (copy.GetPtSize() < 3) {
            copy.m_ptArray.insert(1, MidPoint(copy.GetPoint(1), copy.GetPoint(0)));
            copy.MarkChanged();
        }
        QList<PT_ON_CURVE_INFO> records;
        GetCurveDividerPoint(&copy, spacing, records);
        CZqCurve division(2, 0, 1.0, 0);
        for (const PT_ON_CURVE_INFO &record : records)
            division.Add(record.pt, 1);
        QList<CZqPoint> left, right;
        CurveSidePoints(division, a, left, right);
        if (division.GetPtSize() >= 2) {
            if (shape.kind == 1)
                marks << MakeDiamondChainCurve(division, left, right, false)
                      << MakeDiamondChainCurve(division, left, right, true);
            else if (shape.kind == 2)
                marks << MakeLadder(left, right);
            else
                marks << (shape.guideMode == 10 ? WorkCurveThrough(left) : division)
                      << MakeSquareWave(left, right);
        }
    }
    for (int i = marks.size() - 1; i >= 0; --i) {
        if (marks[i].GetPtSize() < 2)
            marks.removeAt(i);
    }
    return marks;
}

int IsPointOnLine(const CZqPoint &p, const CZqPoint &a, const CZqPoint &b)
{
    if ((p.x == a.x && p.y == a.y) || (p.x == b.x && p.y == b.y))
        return 1;
    return std::fabs(SlopeFrom(b, a) - SlopeFrom(b, p)) < 0.01 ? 1 : 0;
}
