/*
 * Draws a parallel copy of one curve or of a run of touching curves, on the side where the user
 * clicked, and joins the copies at their corners. OffsetSelection drives the work: it orders the
 * selected curves into a chain, offsets each to both sides, picks one side per curve and makes
 * neighbours meet before they go to the layer. For a chain of several curves the chain, the pairs
 * and the results share one index, and a mismatch in their sizes stops the run.
 */
#include "CZqCurveChainTool.h"

#include "KeyCodes.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"
#include "libs/sqldb/AfxConvert.h"

#include <algorithm>

namespace {

constexpr double kChainMeetTolerance = 2.0;
constexpr double kChainCrossTolerance = 1.0;
// Offset ends closer than this are one joint: the offsets of tangent neighbours.
constexpr double kTangentJointTolerance = 0.5;

bool ChainEndsMeet(const CZqPoint &p, const CZqPoint &q)
{
    return Is2PtEqual(p, q, kChainMeetTolerance) != 0;
}

CZqPoint BeginOf(const CZqCurve &curve)
{
    return curve.GetPoint(0);
}

CZqPoint EndOf(const CZqCurve &curve)
{
    return curve.GetPoint(curve.GetPtSize() - 1);
}

// The crossing as a curve point: its x and y with z 0, its kind, colour and size.
CZqPoint ChainCrossingPoint(const PT_ON_CURVE_INFO &record)
{
    CZqPoint p = record.pt;
    p.z = 0.0;
    return p;
}

// The record of the list nearest to the point; the running best starts at 1e20 and only a
// strictly nearer one replaces it. -1 for none.
int NearestChainRecord(const QList<PT_ON_CURVE_INFO> &list, const CZqPoint &p)
{
    int best = -1;
    double bestDistance = 1e20;
    for (int i = 0; i < list.size(); ++i) {
        const double d = CZqToolObject::PointDistance(list.at(i).pt, p);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Cuts off the part beyond the crossing and makes the crossing the new end. With five points and s
// = 1, a cut at the begin leaves crossing P2 P3 P4, and one at the end leaves P0 P1 crossing.
void TrimAtJoint(CZqCurve &curve, bool atBegin, const PT_ON_CURVE_INFO &record)
{
    const int n = curve.GetPtSize();
    const int s = qBound(0, CrossingPointIndex(record), n - 1);
    if (atBegin) {
        curve.m_ptArray.erase(curve.m_ptArray.begin(), curve.m_ptArray.begin() + s + 1);
        curve.m_ptArray.insert(curve.m_ptArray.begin(), ChainCrossingPoint(record));
    } else {
        curve.m_ptArray.erase(curve.m_ptArray.begin() + s + 1, curve.m_ptArray.end());
        curve.m_ptArray.append(ChainCrossingPoint(record));
    }
    curve.MarkChanged();
}

void MoveJointEnd(CZqCurve &curve, bool atBegin, const PT_ON_CURVE_INFO &record)
{
    curve.m_ptArray[atBegin ? 0 : curve.GetPtSize() - 1] = ChainCrossingPoint(record);
    curve.MarkChanged();
}

} // namespace

int CZqCurveChainTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    m_OffsetTool.Attach(view);
    m_CrossPointTool.Attach(view);
    return 1;
}

void CZqCurveChainTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key != VK_ESCAPE)
        return;
    Reset();
    ResetOpMode();
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    Refresh();
}

// FindChainStart appends to the chain and only ever sets the closed mark to 1, so both must be
// cleared between runs. Each way out of OffsetSelection passes through here.
void CZqCurveChainTool::Reset()
{
    m_bClosed = 0;
    m_Elements.clear();
    m_Chain.clear();
    m_Pairs.clear();
    m_Results.clear();
}

// Drops the run but, unlike Escape, does not reset the operation mode.
void CZqCurveChainTool::Stop()
{
    Reset();
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    Refresh();
}

const CZqCurve *CZqCurveChainTool::ChainCurve(int k) const
{
    const CurveChainEntry &entry = m_Chain.at(k);
    return GetCurve(entry.id, entry.kind, entry.sub);
}

void CZqCurveChainTool::OffsetSelection(unsigned, CZqPoint point)
{
    if (!m_pLayer || !m_pDragInfo || m_pDragInfo->isEmpty() || (m_pLInfo && !m_pLInfo->isEmpty())) {
        Stop();
        return;
    }
    m_Elements = *m_pDragInfo;
    BuildChain();
    if (m_Chain.isEmpty()) {
        Stop();
        return;
    }
    double d = GetInputValue(2);
    if (!(d > 0.0)) {
        // Measured to the chain's first curve: the first selected element may be no curve.
        const CZqCurve *first = ChainCurve(0);
        d = first ? PointToCurveDistance(point, *first) : 0.0;
    }
    // The count field is hidden in the parallel lines' bar and holds what another tool left in
    // it ("0", or nothing in a fresh program): a count below one is one copy, else the right
    // click would make nothing at all.
    const int copies = std::max(1, AfxAtoI(GetInputText(1)));
    const double spacing = GetInputValue(3);
    // Several copies or a spacing are accepted for a single selected element only. A chain gets
    // one copy, because its results have to line up with the chain by index.
    if (!((copies == 1 && spacing == 0.0) || m_Elements.size() == 1)) {
        Stop();
        return;
    }
    // With d = 10, spacing 5 and three copies the distances are 10, 15 and 20. If a pass stops,
    // the lists are emptied and nothing is added below.
    for (int i = 0; i < copies; ++i) {
        BuildOffsetPairs(i * spacing + d);
        PickOffsetSides(point);
    }
    for (const CZqCurve &result : m_Results)
        m_pLayer->AddCurve(result);
    Reset();
    m_pLayer->OnClsState(0);
    CommitEdit();
    Refresh();
}

// Looks for a curve with exactly one end touching another, the open end of a run; flag 1 notes
// that its begin is the touching end. When there is none, the first curve starts the chain and the
// chain counts as closed. A lone curve is not closed.
void CZqCurveChainTool::FindChainStart()
{
    const auto isCurve = [this](int i) { return m_Elements.at(i).kind == ZQ_KIND_CURVE; };
    const auto entryOf = [this](int i, int flag) {
        const QOELEMENTINFO &info = m_Elements.at(i);
        return CurveChainEntry{info.id, info.kind, info.sub, flag};
    };
    if (m_Elements.size() == 1 && isCurve(0)) {
        m_Chain.append(entryOf(0, 1));
        return;
    }
    for (int i = 0; i < m_Elements.size(); ++i) {
        const CZqCurve *curve =
            isCurve(i) ? GetCurve(m_Elements[i].id, m_Elements[i].kind, m_Elements[i].sub) : nullptr;
        if (!curve || curve->GetPtSize() == 0)
            continue;
        const CZqPoint b = BeginOf(*curve), e = EndOf(*curve);
        bool beginMeets = false, endMeets = false;
        for (int j = 0; j < m_Elements.size(); ++j) {
            const CZqCurve *other = j != i && isCurve(j)
                                        ? GetCurve(m_Elements[j].id, m_Elements[j].kind, m_Elements[j].sub)
                                        : nullptr;
            if (!other || other->GetPtSize() == 0)
                continue;
            beginMeets = beginMeets || ChainEndsMeet(b, BeginOf(*other)) || ChainEndsMeet(b, EndOf(*other));
            endMeets = endMeets || ChainEndsMeet(e, BeginOf(*other)) || ChainEndsMeet(e, EndOf(*other));
        }
        if (beginMeets != endMeets) {
            m_Chain.append(entryOf(i, beginMeets ? 1 : 0));
            return;
        }
    }
    for (int i = 0; i < m_Elements.size(); ++i) {
        if (isCurve(i)) {
            m_Chain.append(entryOf(i, 1));
            m_bClosed = 1;
            return;
        }
    }
}

// Walks from joint to joint, with p as the free end of the last curve taken. For A from (0,0) to
// (10,0) and B from (10,10) to (10,0), A gets flag 0 and p is (10,0); B's end lies there, so B
// gets 0 too and p moves to (10,10).
void CZqCurveChainTool::BuildChain()
{
    FindChainStart();
    if (m_Chain.size() != 1)
        return;
    const CZqCurve *start = ChainCurve(0);
    if (!start || start->GetPtSize() == 0)
        return;
    CZqPoint p = m_Chain.first().flag == 1 ? BeginOf(*start) : EndOf(*start);
    const auto inChain = [this](int id) {
        for (const CurveChainEntry &entry : m_Chain)
            if (entry.id == id)
                return true;
        return false;
    };
    for (bool appended = true; appended;) {
        appended = false;
        for (const QOELEMENTINFO &info : m_Elements) {
            if (info.kind != ZQ_KIND_CURVE || inChain(info.id))
                continue;
            const CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
            if (!curve || curve->GetPtSize() == 0)
                continue;
            if (ChainEndsMeet(BeginOf(*curve), p)) {
                m_Chain.append({info.id, info.kind, info.sub, 1});
                p = EndOf(*curve);
            } else if (ChainEndsMeet(EndOf(*curve), p)) {
                m_Chain.append({info.id, info.kind, info.sub, 0});
                p = BeginOf(*curve);
            } else {
                continue;
            }
            appended = true;
            // Since p has moved, the search starts again from the first element. Curves that do
            // not connect stay out, and at a fork the first in selection order wins.
            break;
        }
    }
}

void CZqCurveChainTool::BuildOffsetPairs(double distance)
{
    m_Pairs.clear();
    for (int k = 0; k < m_Chain.size(); ++k) {
        const CZqCurve *source = ChainCurve(k);
        // A source that is gone leaves fewer pairs than chain entries, and PickOffsetSides stops
        // the run on that.
        if (!source)
            continue;
        CZqCurve copy = *source;
        if (copy.GetPtSize() > 2)
            copy.NewInsertPt(60.0, 4, 30, 1);
        m_Pairs.append(MakeOffsetPair(copy, distance));
    }
}

CZqCurvePair CZqCurveChainTool::MakeOffsetPair(CZqCurve &curve, double distance)
{
    CZqCurvePair pair{CZqCurve(2, 0, 1, 0), CZqCurve(2, 0, 1, 0)};
    if (curve.GetPtSize() < 2)
        return pair;
    if (curve.GetPtSize() == 2) {
        // Both ends use the same normal, so a line from (0,0) to (10,0) at distance 3 gives the
        // lines at y = 3 and y = -3.
        const double normal = GetNormalSlope(GetK(curve.GetPoint(0), curve.GetPoint(1)));
        for (int i = 0; i < 2; ++i) {
            CZqPoint first, second;
            GetPointsOnSlope(distance, normal, curve.GetPoint(i), first, second);
            pair.first.Add(first, 1);
            pair.second.Add(second, 1);
        }
    } else {
        const CZqPoint begin = BeginOf(curve);
        CZqPoint s1, s2;
        GetPointsOnSlope(distance, GetNormalSlope(curve.GetOnCurvePtK(begin)), begin, s1, s2);
        pair.first = m_OffsetTool.MakeOffsetCurve(curve, s1, distance, 1).curve;
        pair.second = m_OffsetTool.MakeOffsetCurve(curve, s2, distance, 1).curve;
    }
    // The copies show in their source's colour, welded or not.
    pair.first.SetColor(curve.GetColor());
    pair.second.SetColor(curve.GetColor());
    return pair;
}

void CZqCurveChainTool::PickOffsetSides(const CZqPoint &point)
{
    if (m_Pairs.size() != m_Chain.size()) {
        Stop();
        return;
    }
    if (m_Pairs.isEmpty())
        return;
    const CZqCurvePair &start = m_Pairs.first();
    // The click decides the side for the first curve only; the others follow from their neighbour.
    // On equal distances the first of the pair wins.
    m_Results.append(PointToCurveDistance(point, start.second) < PointToCurveDistance(point, start.first)
                         ? start.second
                         : start.first);
    for (int k = 1; k < m_Chain.size(); ++k) {
        // The previous step must have added exactly one curve. If it added none or two, the run
        // stops here or, after the last curve, in JoinOffsetCurves.
        if (m_Results.size() != k) {
            Stop();
            return;
        }
        // A copy, because the appends below may move the list's storage.
        const CZqCurve a = m_Results.at(k - 1);
        const CZqCurvePair &pair = m_Pairs.at(k);
        // A tangent neighbour (a rounded corner after its side): the offset on the same side
        // starts where the last one ends; neither offset crosses it.
        const CZqPoint joint = LeavesAtBegin(k - 1) ? BeginOf(a) : EndOf(a);
        const auto entry = [this, k](const CZqCurve &c) {
            return m_Chain.at(k).flag == 1 ? BeginOf(c) : EndOf(c);
        };
        if (Is2PtEqual(entry(pair.first), joint, kTangentJointTolerance)) {
            m_Results.append(pair.first);
            continue;
        }
        if (Is2PtEqual(entry(pair.second), joint, kTangentJointTolerance)) {
            m_Results.append(pair.second);
            continue;
        }
        QList<PT_ON_CURVE_INFO> onA, onB, extA, extB;
        const int c1 = Get2CurveCrossPt(&a, &pair.first, onA, onB, kChainCrossTolerance);
        const int c2 = Get2CurveCrossPt(&a, &pair.second, onA, onB, kChainCrossTolerance);
        // Take lines from (0,0) to (10,0) and on to (10,10) with distance 3. If a is y = 3, only
        // the copy at x = 7 crosses it, at (7,3), and is taken. If a is y = -3, neither copy
        // crosses it and the prolongations decide.
        if (c1 > 0 && c2 == 0) {
            m_Results.append(pair.first);
        } else if (c1 == 0 && c2 > 0) {
            m_Results.append(pair.second);
        } else if (c1 == 0 && c2 == 0) {
            for (const CZqCurve *side : {&pair.first, &pair.second}) {
                Get2CurveCrossPtE(&a, side, onA, onB, extA, extB, 1, kChainCrossTolerance);
                // The crossing has to lie off a itself. In that example the copy at x = 7 would
                // meet y = -3 at (7,-3), on the line, and is refused, while x = 13 meets it at
                // (13,-3), beyond the end, and is taken.
                if (!extA.isEmpty() && !extA.first().pt.IsInfPt() &&
                    !IsPtOnCurve(extA.first().pt, &a, kChainMeetTolerance))
                    m_Results.append(*side);
            }
        }
    }
    if (m_Chain.size() > 1)
        JoinOffsetCurves();
}

// For the first curve the flag tells where it touches the next one, for later curves where they
// touch the previous one, so the same value means opposite ends.
bool CZqCurveChainTool::LeavesAtBegin(int k) const
{
    const int flag = m_Chain.at(k).flag;
    return k == 0 ? flag == 1 : flag == 0;
}

void CZqCurveChainTool::JoinPair(CZqCurve &a, bool aAtBegin, CZqCurve &b, bool bAtBegin)
{
    if (a.GetPtSize() < 2 || b.GetPtSize() < 2)
        return;
    const CZqPoint aEnd = aAtBegin ? BeginOf(a) : EndOf(a);
    const CZqPoint bEnd = bAtBegin ? BeginOf(b) : EndOf(b);
    // Offsets of curves that run on tangent to each other (a side and its rounded corner)
    // meet end to end already; their prolongations run side by side and would cross far off.
    if (Is2PtEqual(aEnd, bEnd, kTangentJointTolerance))
        return;
    QList<PT_ON_CURVE_INFO> onA, onB, extA, extB;
    Get2CurveCrossPtE(&a, &b, onA, onB, extA, extB, 1, kChainCrossTolerance);
    if (!onA.isEmpty() && !onB.isEmpty()) {
        // Each curve is trimmed at the crossing nearest its own joint end, which matters when the
        // two cross more than once, as a closed chain of two can. The lists are not empty here, so
        // there is a nearest record to find.
        const PT_ON_CURVE_INFO forA = onA.at(NearestChainRecord(onA, aEnd));
        const PT_ON_CURVE_INFO forB = onB.at(NearestChainRecord(onB, bEnd));
        TrimAtJoint(a, aAtBegin, forA);
        TrimAtJoint(b, bAtBegin, forB);
    } else if (!extA.isEmpty() && !extB.isEmpty()) {
        const PT_ON_CURVE_INFO forA = extA.at(NearestChainRecord(extA, aEnd));
        const PT_ON_CURVE_INFO forB = extB.at(NearestChainRecord(extB, bEnd));
        MoveJointEnd(a, aAtBegin, forA);
        MoveJointEnd(b, bAtBegin, forB);
    }
}

void CZqCurveChainTool::JoinOffsetCurves()
{
    if (m_Results.size() != m_Chain.size()) {
        Stop();
        return;
    }
    const int n = m_Results.size();
    if (n < 2)
        return;
    for (int k = 1; k < n; ++k)
        JoinPair(m_Results[k - 1], LeavesAtBegin(k - 1), m_Results[k], m_Chain.at(k).flag == 1);
    if (m_bClosed) {
        // The last curve leaves by its end when it runs forward; the first closes the loop by
        // its other end.
        JoinPair(m_Results[n - 1], m_Chain.at(n - 1).flag != 1, m_Results[0], m_Chain.at(0).flag != 1);
    }
}

// Serves both the default distance and the choice of side, so the two agree on how far the click
// is from a curve.
double CZqCurveChainTool::PointToCurveDistance(const CZqPoint &point, const CZqCurve &curve)
{
    if (curve.GetPtSize() <= 2)
        return GetDistanceP2L(point, Cur2Line(&curve));
    return curve.PtToCurveDistance(point);
}
