/*
 * Builds the parallel curves of a source on both sides and returns what the caller asks for.
 * BuildOffsetPoints picks a builder by vertex count and style; the builders place points on the
 * normals, and AddSidePoints sorts them into m_sideA and m_sideB. ComposeSide turns a list into a
 * curve, and PickSide chooses between the two by distance to a point. The next build overwrites
 * the lists, whereas MakeLineOffsetPair and ShiftBothSides translate copies of the curve and touch
 * no state.
 */
#include "CZqOffsetCurveTool.h"

#include "kernel/CZqCmdFuncSet.h"
#include "kernel/ZqConstants.h"
#include "kernel/ZqCurveEnds.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

namespace {

// Insert points of a smooth source: at most 35 units apart, sources of three or more vertices,
// at most 30 in a segment.
constexpr double kOffsetInsertGap = 35.0;
constexpr int kOffsetInsertMinPoints = 3;
constexpr int kOffsetInsertPerSegment = 30;

// The distance from point to the curve as the side choice measures it.
double OffsetSideDistance(const CZqCurve &curve, const CZqPoint &point)
{
    // kNoPoint means no distance yet. It stays so when IsNearCurvePt returns non-zero, and then
    // the gap from point to near is used.
    double distance = ZqConst::kNoPoint;
    CZqPoint near = point;
    if (IsNearCurvePt(&curve, near, -1.0) == 0)
        distance = curve.PtToCurveDistance(point);
    if (distance == ZqConst::kNoPoint)
        distance = GetDistanceP2P(point, near);
    return distance;
}

} // namespace

int CZqOffsetCurveTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    return 1;
}

CZqOffsetResult CZqOffsetCurveTool::MakeOffsetCurve(CZqCurve &source, const CZqPoint &point, double d,
                                                    int nearFlag)
{
    const int style = source.GetCurStyle();
    BuildOffsetPoints(source, d);
    CZqOffsetResult result = PickSide(point, style, nearFlag);
    // Read after the build, because OffsetSpline can set the flag on source.
    result.curve.SetIsInSertPt(source.GetIsInSertPt());
    return result;
}

CZqCurve CZqOffsetCurveTool::MakeSideOffsetCurve(CZqCurve &source, int side, double d)
{
    const int style = source.GetCurStyle();
    BuildOffsetPoints(source, d);
    return ComposeSide(side != 0 ? m_sideA : m_sideB, style);
}

CZqCurvePair CZqOffsetCurveTool::MakeLineOffsetPair(const CZqCurve &source, double d)
{
    const CZqPoint a = GetCurBeginPt(&source);
    const CZqPoint b = GetCurEndPt(&source);
    CZqPoint first, second;
    GetPointsOnSlope(d, GetNormK(GetK(a, b)), a, first, second);
    CZqCurvePair pair{source, source};
    // One displacement, taken at the start point, moves the whole curve, so a copy keeps its shape
    // even when the source is bent.
    pair.first.TransferCoordinate(CZqPoint(first.x - a.x, first.y - a.y, 0.0));
    pair.second.TransferCoordinate(CZqPoint(second.x - a.x, second.y - a.y, 0.0));
    return pair;
}

std::pair<CZqCurve, CZqCurve> CZqOffsetCurveTool::ShiftBothSides(const CZqCurve &curve, double d)
{
    const CZqCurvePair pair = MakeLineOffsetPair(curve, d);
    return {pair.first, pair.second};
}

void CZqOffsetCurveTool::BuildOffsetPoints(CZqCurve &curve, double d)
{
    m_sideA.clear();
    m_sideB.clear();
    const int n = curve.GetPtSize();
    // Two points are a straight line in any style. Whatever matches no branch leaves both lists
    // empty, which the callers turn into an empty curve.
    if (n == 2)
        OffsetLine(curve, d);
    else if (n >= 3 && curve.GetCurStyle() == CZqCurve::StylePolyline)
        OffsetPolyline(curve, d);
    else if (n >= 3 && curve.GetCurStyle() == CZqCurve::StyleSmooth)
        OffsetSpline(curve, d);
}

void CZqOffsetCurveTool::OffsetLine(const CZqCurve &curve, double d)
{
    const CZqPoint a = GetCurBeginPt(&curve);
    const CZqPoint b = GetCurEndPt(&curve);
    const double k = GetNormK(GetK(a, b));
    for (const CZqPoint &p : curve.m_ptArray) {
        CZqPoint first, second;
        GetPointsOnSlope(d, k, p, first, second);
        AddSidePoints(a, b, first, second);
    }
}

void CZqOffsetCurveTool::OffsetPolyline(const CZqCurve &curve, double d)
{
    // Each segment adds two points per side, so an inner vertex appears twice: four vertices give
    // six points, which the join brings back to four.
    for (int i = 0; i + 1 < curve.GetPtSize(); ++i) {
        const CZqPoint &p = curve.m_ptArray.at(i);
        const CZqPoint &q = curve.m_ptArray.at(i + 1);
        const double k = GetNormK(GetK(p, q));
        CZqPoint first, second;
        GetPointsOnSlope(d, k, p, first, second);
        AddSidePoints(p, q, first, second);
        GetPointsOnSlope(d, k, q, first, second);
        AddSidePoints(p, q, first, second);
    }
    JoinOffsetSegments(m_sideA);
    JoinOffsetSegments(m_sideB);
}

void CZqOffsetCurveTool::OffsetSpline(CZqCurve &curve, double d)
{
    if (curve.GetIsInSertPt() == 0) {
        // The inserted points lie on the drawn cubic; the curve keeps being drawn smooth.
        const int style = curve.GetCurStyle();
        curve.NewInsertPt(kOffsetInsertGap, kOffsetInsertMinPoints, kOffsetInsertPerSegment, 1);
        curve.SetCurveStyle(style);
        curve.SetIsInSertPt(1);
    }
    QList<double> normals;
    const int n = curve.GetPtNormValAry(normals);
    // Too few normals leave both sides empty.
    if (n < 3)
        return;
    CZqPoint first, second;
    for (int i = 0; i + 1 < n; ++i) {
        GetPointsOnSlope(d, normals[i], curve.m_ptArray.at(i), first, second);
        AddSidePoints(curve.m_ptArray.at(i), curve.m_ptArray.at(i + 1), first, second);
    }
    // The last vertex starts no segment, so the segment that ends there tells left from right.
    GetPointsOnSlope(d, normals[n - 1], curve.m_ptArray.at(n - 1), first, second);
    AddSidePoints(curve.m_ptArray.at(n - 2), curve.m_ptArray.at(n - 1), first, second);
}

void CZqOffsetCurveTool::AddSidePoints(const CZqPoint &a, const CZqPoint &b, const CZqPoint &first,
                                       const CZqPoint &second)
{
    // GetPointsOnSlope is given a slope but no direction of travel, so its points are sorted here
    // against a to b; otherwise a curve that turns back could swap sides midway. A point on the
    // line itself counts as left.
    const bool firstLeft = isLeft(a, b, first) >= 0.0;
    m_sideA.append(firstLeft ? first : second);
    m_sideB.append(firstLeft ? second : first);
}

void CZqOffsetCurveTool::JoinOffsetSegments(ZqList<CZqPoint> &list)
{
    if (list.GetSize() < 4)
        return;
    ZqList<CZqPoint> joined;
    joined.append(list.first());
    // Entries 2j and 2j + 1 are one segment, 2j + 2 and 2j + 3 the next. With six entries j runs
    // over 0 and 1, giving two corners between the kept first and last points.
    for (int j = 0; 2 * j + 3 < list.GetSize(); ++j) {
        const CZqPoint &endOfFirst = list.at(2 * j + 1);
        const ZQLINE first{list.at(2 * j), endOfFirst};
        const ZQLINE second{list.at(2 * j + 2), list.at(2 * j + 3)};
        const CZqPoint cross = GetCrossPt(first, second);
        // Neighbours that do not cross (in line, parallel, of no length) meet at the first's end.
        joined.append(cross.IsInfPt() ? endOfFirst : CZqPoint(cross.x, cross.y, 0.0));
    }
    joined.append(list.last());
    list = joined;
}

CZqCurve CZqOffsetCurveTool::ComposeSide(const ZqList<CZqPoint> &points, int style) const
{
    if (points.isEmpty())
        return CZqCurve(CZqCurve::StyleSmooth, 0, 1.0, 0);
    CZqCurve curve = CZqCmdFuncSet::ComposeCurve(points);
    if (style == CZqCurve::StylePolyline)
        curve.SetCurveStyle(CZqCurve::StylePolyline);
    return curve;
}

CZqOffsetResult CZqOffsetCurveTool::PickSide(const CZqPoint &point, int style, int nearFlag)
{
    // Reset first, so an empty build does not leave the flag of an earlier call.
    m_nSideFlag = 0;
    if (m_sideA.isEmpty() || m_sideB.isEmpty())
        return {CZqCurve(CZqCurve::StyleSmooth, 0, 1.0, 0), 0};
    CZqCurve sideA = ComposeSide(m_sideA, style);
    CZqCurve sideB = ComposeSide(m_sideB, style);
    // Equal distances count as A not nearer, giving flag 0.
    const bool aNearer = OffsetSideDistance(sideA, point) < OffsetSideDistance(sideB, point);
    m_nSideFlag = aNearer ? 1 : 0;
    // A is taken when it is nearer and the near side is wanted, or when it is not nearer and the
    // far side is: aNearer false with nearFlag 0 also gives A.
    const bool takeA = aNearer == (nearFlag != 0);
    return {takeA ? sideA : sideB, m_nSideFlag};
}
