/*
 * Orders loose curves into a chain by matching their end points, then merges them into one curve.
 * ChainStart chooses the first link and its direction, and BuildChain extends the chain from the
 * open end. JoinCurves takes the curves already in chain order with a parallel list of direction
 * flags, so the caller has to carry both over from the links. Null entries keep their place in the
 * lists of pointers, so a link's index refers to the caller's list.
 */
#include "JoinGeometry.h"

#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <algorithm>

namespace JoinGeometry {

namespace {

// Reads the first and last point unchecked, so other must hold at least one point; callers pass
// null for a curve without points.
bool EndsMeet(const CZqPoint &p, const CZqCurve &other)
{
    return Is2PtEqual(p, other.GetPoint(0), kMeetTolerance) ||
           Is2PtEqual(p, other.GetPoint(other.GetPtSize() - 1), kMeetTolerance);
}

// Whether p meets an end of any curve of the list but the one at index self.
bool MeetsAnother(const QList<const CZqCurve *> &curves, int self, const CZqPoint &p)
{
    for (int j = 0; j < curves.size(); ++j) {
        if (j != self && curves[j] && EndsMeet(p, *curves[j]))
            return true;
    }
    return false;
}

bool InChain(const QList<ChainLink> &chain, int index)
{
    for (const ChainLink &link : chain) {
        if (link.index == index)
            return true;
    }
    return false;
}

} // namespace

QList<ChainLink> ChainStart(const QList<const CZqCurve *> &curves)
{
    for (int i = 0; i < curves.size(); ++i) {
        if (!curves[i])
            continue;
        const CZqCurve &curve = *curves[i];
        // The curve itself is left out of the test, so a closed curve does not count as joined to
        // itself.
        const bool beginJoined = MeetsAnother(curves, i, curve.GetPoint(0));
        const bool endJoined = MeetsAnother(curves, i, curve.GetPoint(curve.GetPtSize() - 1));
        // Exactly one joined end marks an outer curve of the chain. If its beginning is the joined
        // end, it enters reversed so that its free end comes first.
        if (beginJoined != endJoined)
            return {ChainLink{i, beginJoined ? 0 : 1}};
    }
    if (curves.size() < 2)
        return {};
    for (int i = 0; i < curves.size(); ++i) {
        // Reached when no curve has a single joined end, as in a closed ring where every end meets
        // another; any curve can start there.
        if (curves[i])
            return {ChainLink{i, 1}};
    }
    return {};
}

QList<ChainLink> BuildChain(const QList<const CZqCurve *> &curves)
{
    QList<ChainLink> chain = ChainStart(curves);
    if (chain.size() != 1)
        return {};
    const CZqCurve &start = *curves[chain.first().index];
    // The open end is where the last link finishes: the last point of a forward link, the first
    // point of a reversed one.
    CZqPoint open = chain.first().forward ? start.GetPoint(start.GetPtSize() - 1) : start.GetPoint(0);
    // Each append restarts the scan at index 0, because a curve passed over earlier may meet the
    // new open end. For lines (0,0)-(10,0), (20,0)-(10,0) and (20,0)-(30,0), the chain is 0
    // forward, 1 reversed, 2 forward. No curve enters twice, so the loop ends.
    for (bool appended = true; appended;) {
        appended = false;
        for (int i = 0; i < curves.size() && !appended; ++i) {
            if (!curves[i] || InChain(chain, i))
                continue;
            const CZqCurve &curve = *curves[i];
            // The first point is tested before the last, so a curve with both ends within
            // tolerance enters forward.
            if (Is2PtEqual(curve.GetPoint(0), open, kMeetTolerance)) {
                chain.append(ChainLink{i, 1});
                open = curve.GetPoint(curve.GetPtSize() - 1);
                appended = true;
            } else if (Is2PtEqual(curve.GetPoint(curve.GetPtSize() - 1), open, kMeetTolerance)) {
                chain.append(ChainLink{i, 0});
                open = curve.GetPoint(0);
                appended = true;
            }
        }
    }
    return chain;
}

CZqCurve JoinCurves(const QList<CZqCurve> &curves, const QList<int> &forward)
{
    // A smooth curve through a line and a bend bows the line near the joint: with a straight
    // part the joined curve is drawn as a polyline, its bends sampled densely along their shape.
    const bool straight = std::any_of(curves.cbegin(), curves.cend(),
                                      [](const CZqCurve &curve) { return curve.GetPtSize() == 2; });
    CZqCurve joined(straight ? CZqCurve::StylePolyline : CZqCurve::StyleSmooth, 0, 1.0, 0);
    for (int k = 0; k < curves.size(); ++k) {
        CZqCurve copy = curves[k];
        const int count = copy.GetPtSize();
        if (count == 2)
            copy.LineInsertPt(GetCurveLength(&copy) * 0.1);
        else if (count > 2 && straight)
            copy.NewInsertPt(kBendSampleGap, 3, kBendSamplesPerSegment, 1);
        else if (count > 2)
            copy.NewInsertPt(50.0, 3, 30, 1);
        const int n = copy.GetPtSize();
        const bool last = k == curves.size() - 1;
        // A missing flag counts as forward, so a short list is allowed.
        if (forward.value(k, 1)) {
            // All but the last curve leave out their final point, because the next one begins at
            // that joint. Ends may differ within the tolerance, and the joint then takes the next
            // curve's position.
            for (int i = 0; i < n - (last ? 0 : 1); ++i)
                joined.m_ptArray.append(copy.GetPoint(i));
        } else {
            // Reversed, the final point is index 0, so that is the one left out at a joint.
            for (int i = n - 1; i >= (last ? 0 : 1); --i)
                joined.m_ptArray.append(copy.GetPoint(i));
        }
    }
    joined.DeleteCurvePtNFixLen(0.05, 10, 0.002);
    return joined;
}

} // namespace JoinGeometry
