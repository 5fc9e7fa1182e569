/*
 * Trims or extends both ends of a curve to where it crosses other curves of the layer. One path
 * searches the layer around the ends of a reference curve, drops lines that run nearly the same
 * way and keeps the nearest; the other takes its two partners from the pick list. Both choose a
 * crossing per end and pass it to TrimCurveAtCross, the start before the end. The neighbour list
 * is working state that each search clears and refills.
 */
#include "CZqCornerTool.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveEnds.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <cmath>

namespace {

constexpr double kNoDistance = 1e20;
constexpr double kMinAngle = 15.0;
constexpr double kChamferPixels = 20.0;

PT_ON_CURVE_INFO NoCrossing()
{
    PT_ON_CURVE_INFO none;
    none.seg = -1;
    return none;
}

// Crossings on the curve itself by order, else the extension crossing nearest pt.
PT_ON_CURVE_INFO ChooseCrossing(const CZqCurve &curve, const CZqCurve &partner, const CZqPoint &pt,
                                int atStart)
{
    QList<PT_ON_CURVE_INFO> onCurve, onPartner, onExtension;
    // Only onCurve and onExtension are read afterwards; onPartner just receives outputs this
    // choice ignores.
    Get2CurveCrossPtE(&curve, &partner, onCurve, onPartner, onExtension, onPartner, 1, 1.0);
    // The start takes the crossing furthest along the curve and the end the earliest: with
    // crossings in segments 2 and 5, the start gets 5 and the end gets 2.
    if (!onCurve.isEmpty())
        return CZqCornerTool::PickCrossingByOrder(onCurve, atStart ? 0 : 1);
    if (!onExtension.isEmpty())
        return CZqToolObject::FindNearestCandidate(onExtension, pt);
    return NoCrossing();
}

} // namespace

int CZqCornerTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    return 1;
}

void CZqCornerTool::ProcessCurveEnds(CZqCurve &curve, const CZqCurve &reference)
{
    const PT_ON_CURVE_INFO first = FindCornerAt(curve, reference, GetCurBeginPt(&curve), 1);
    // Flag 1 means FindCornerAt has already chamfered both corners, so neither end is left to
    // trim.
    if (first.flag == 1)
        return;
    TrimCurveAtCross(curve, first, 1);
    const PT_ON_CURVE_INFO last = FindCornerAt(curve, reference, GetCurEndPt(&curve), 0);
    TrimCurveAtCross(curve, last, 0);
}

PT_ON_CURVE_INFO CZqCornerTool::FindCornerAt(CZqCurve &curve, const CZqCurve &reference, const CZqPoint &end,
                                             int atStart)
{
    const std::optional<Neighbour> n = FindNeighbour(curve, reference, atStart);
    if (!n)
        return NoCrossing();
    const CZqPoint ns = GetCurBeginPt(&n->curve), ne = GetCurEndPt(&n->curve);
    const CZqPoint rs = GetCurBeginPt(&reference), re = GetCurEndPt(&reference);
    // The ends must coincide exactly, in either direction; a neighbour that is merely within the
    // collecting tolerance goes on to the crossing search.
    const bool sameWay = PointDistance(ns, rs) == 0.0 && PointDistance(ne, re) == 0.0;
    const bool otherWay = PointDistance(ne, rs) == 0.0 && PointDistance(ns, re) == 0.0;
    if (sameWay || otherWay) {
        const double length = PixelToLayerLength(kChamferPixels);
        // Start corner first, then the end corner. The partner is a fresh copy each time, so
        // nothing done to it reaches the other corner or the stored neighbour.
        for (int side = 1; side >= 0; --side) {
            CZqCurve partner = n->curve;
            curve.SetSelPosPt(side ? GetCurBeginPt(&curve) : GetCurEndPt(&curve));
            curve.Chamfer(partner, length);
        }
        PT_ON_CURVE_INFO chamfered = NoCrossing();
        chamfered.flag = 1;
        return chamfered;
    }
    return ChooseCrossing(curve, n->curve, end, atStart);
}

// The reference curve decides which lines meet at the corner, while the curve's own extension line
// decides which of them are too parallel and which is nearest.
std::optional<CZqCornerTool::Neighbour> CZqCornerTool::FindNeighbour(const CZqCurve &curve,
                                                                     const CZqCurve &reference, int atStart)
{
    m_Neighbours.clear();
    CollectNeighbours(atStart ? GetCurBeginPt(&reference) : GetCurEndPt(&reference), reference.GetID());
    const ZQLINE own = GetExtLine(&curve, atStart ? 1 : 0);
    DropNearlyParallel(GetK(own.pt1, own.pt2));
    return PickNearestNeighbour(curve, own);
}

void CZqCornerTool::CollectNeighbours(const CZqPoint &pt, int excludedId)
{
    if (pt.IsInfPt() || !m_pLayer)
        return;
    ZqArray<CZqCurve> &curves = m_pLayer->GetCurveApt();
    for (int i = 0; i < curves.GetSize(); ++i) {
        const CZqCurve &c = curves[i];
        if (c.GetID() == excludedId)
            continue;
        // The start is tested first, so a curve with both ends within 1.0 of the point enters
        // once, by its start.
        if (Is2PtEqual(pt, GetCurBeginPt(&c), 1.0))
            m_Neighbours.append({c, GetExtLine(&c, 1)});
        else if (Is2PtEqual(pt, GetCurEndPt(&c), 1.0))
            m_Neighbours.append({c, GetExtLine(&c, 0)});
    }
}

double CZqCornerTool::SlopeAngle(double k, double b)
{
    // Slopes 1 and 0 give atan(1), 45 degrees. Slopes 2 and -0.5 make the divisor zero, and the
    // floating-point infinity gives 90.
    return std::fabs(std::atan((k - b) / (k * b + 1.0))) * 57.295780490442965;
}

void CZqCornerTool::DropNearlyParallel(double k)
{
    // Against slope 1, a neighbour of slope 0.8 is about 6 degrees off and goes, while one of
    // slope 0.5 is about 18 degrees off and stays.
    m_Neighbours.removeIf(
        [k](const Neighbour &n) { return SlopeAngle(k, GetK(n.line.pt1, n.line.pt2)) < kMinAngle; });
}

CZqPoint CZqCornerTool::ReferencePointOnExtension(const CZqCurve &curve, const ZQLINE &line)
{
    const CZqPoint p1(line.pt1), p2(line.pt2);
    CZqPoint q = p1;
    const double d = PointDistance(p1, p2);
    if (curve.GetPtSize() != 2 && d > 0.0) {
        CZqCurve measured = curve;
        const double len = measured.GetPerimeter();
        // Goes from p2 through p1 for the curve's whole length: p1 (10, 0), p2 (0, 0) and length
        // 30 give (30, 0). A two-point curve or a line of no length keeps p1.
        q = CZqPoint(p2.x + len * (p1.x - p2.x) / d, p2.y + len * (p1.y - p2.y) / d,
                     p2.z + len * (p1.z - p2.z) / d);
    }
    q.drawType = 2;
    q.color = 255;
    q.drawSize = 2.0;
    return q;
}

std::optional<CZqCornerTool::Neighbour> CZqCornerTool::PickNearestNeighbour(const CZqCurve &curve,
                                                                            const ZQLINE &line) const
{
    if (m_Neighbours.isEmpty())
        return std::nullopt;
    const CZqPoint q = ReferencePointOnExtension(curve, line);
    const auto distance = [&](const Neighbour &n) {
        const CZqPoint cross = GetCrossPt(n.line, line);
        return cross.IsInfPt() ? kNoDistance : Distance(q, cross);
    };
    int best = 0;
    double bestDistance = distance(m_Neighbours[0]);
    for (int i = 1; i < m_Neighbours.size(); ++i) {
        const double d = distance(m_Neighbours[i]);
        // A later neighbour wins a tie, but one without a crossing replaces nothing. If none has a
        // crossing, the first is still returned.
        if (d <= bestDistance && d != kNoDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return m_Neighbours[best];
}

void CZqCornerTool::ProcessCurveEndsBetween(CZqCurve &curve)
{
    if (!m_pLInfo || m_pLInfo->size() != 2)
        return;
    const QOELEMENTINFO a = (*m_pLInfo)[0], b = (*m_pLInfo)[1];
    CZqCurve *e0 = GetCurve(a.id, a.kind, a.sub);
    CZqCurve *e1 = GetCurve(b.id, b.kind, b.sub);
    if (!e0 || !e1)
        return;
    const CZqPoint start = GetCurBeginPt(&curve);
    // Only the start is measured; the end gets whichever curve the start left. On a tie the start
    // takes the second pick.
    const bool firstNearer = e0->PtToCurveDistance(start) < e1->PtToCurveDistance(start);
    const CZqCurve startPartner = firstNearer ? *e0 : *e1;
    const CZqCurve endPartner = firstNearer ? *e1 : *e0;
    TrimCurveAtCross(curve, ChooseCrossing(curve, startPartner, start, 1), 1);
    TrimCurveAtCross(curve, ChooseCrossing(curve, endPartner, GetCurEndPt(&curve), 0), 0);
}

PT_ON_CURVE_INFO CZqCornerTool::PickCrossingByOrder(const QList<PT_ON_CURVE_INFO> &list, int before)
{
    if (list.isEmpty())
        return NoCrossing();
    PT_ON_CURVE_INFO chosen = list.first();
    for (int i = 1; i < list.size(); ++i) {
        const PT_ON_CURVE_INFO &r = list[i];
        // Segment counts before position: segment 1 at 0.9 lies before segment 2 at 0.1.
        const bool earlier = r.seg < chosen.seg || (r.seg == chosen.seg && r.pos < chosen.pos);
        const bool later = r.seg > chosen.seg || (r.seg == chosen.seg && r.pos > chosen.pos);
        if (before ? earlier : later)
            chosen = r;
    }
    return chosen;
}
