/*
 * Joins chains of curves at meeting ends, turning curves round where needed so that they run one
 * way. Join absorbs another chain, and if the result is still open, looks for a loop inside it,
 * keeps the loop and moves the remaining curves to a second chain. Throughout, curves and refs
 * stay parallel and count equals their length.
 */
#include "StruRegionChain.h"

#include "kernel/ZqCurveEnds.h"
#include "kernel/ZqCurveGeometry.h"

#include <algorithm>

namespace {

CZqPoint EndPoint(const CZqCurve &curve, bool last)
{
    return curve.GetPtSize() < 2 ? CZqPoint() : (last ? GetCurEndPt(&curve) : GetCurBeginPt(&curve));
}

// Taken by value, so the caller's curve keeps its direction.
CZqCurve Reversed(CZqCurve curve)
{
    CurvePtSwap(&curve);
    return curve;
}

// Appends the curve to the chain, which may be empty.
void AppendToChain(StruRegionChain &chain, const CZqCurve &curve, const QOELEMENTINFO &info)
{
    StruRegionChain single = StruRegionChain::FromCurve(curve, info);
    if (chain.count == 0) {
        chain = single;
        return;
    }
    StruRegionChain unused;
    chain.Join(single, unused);
}

} // namespace

void StruRegionChain::Reset()
{
    *this = StruRegionChain();
}

StruRegionChain StruRegionChain::FromCurve(const CZqCurve &curve, const QOELEMENTINFO &info)
{
    StruRegionChain chain;
    chain.count = 1;
    chain.curves.append(curve);
    chain.refs.append(info);
    chain.start = EndPoint(curve, false);
    chain.end = EndPoint(curve, true);
    chain.closed = chain.done = chain.start == chain.end ? 1 : 0;
    return chain;
}

void StruRegionChain::SetEndsFromCurves()
{
    start = curves.isEmpty() ? CZqPoint() : EndPoint(curves.first(), false);
    end = curves.isEmpty() ? CZqPoint() : EndPoint(curves.last(), true);
    closed = done = start == end ? 1 : 0;
}

int StruRegionChain::Extract(int a, int b, StruRegionChain &target) const
{
    if (a < 0 || b < 0 || a > count || b > count || a == b)
        return 0;
    target.Reset();
    // The order of a and b is free: 3 and 1 take curves 1 and 2. The target is emptied before the
    // copy, so it must be a different chain from this one.
    const int from = std::min(a, b), to = std::max(a, b);
    target.curves = curves.mid(from, to - from);
    target.refs = refs.mid(from, to - from);
    target.count = to - from;
    target.SetEndsFromCurves();
    return 1;
}

int StruRegionChain::Join(StruRegionChain &other, StruRegionChain &rest)
{
    if (other.closed || other.done || count == 0 || other.count == 0 || other.start.IsInfPt() ||
        other.end.IsInfPt())
        return 0;
    if (end == other.start) {
        curves += other.curves;
        refs += other.refs;
        end = other.end;
    } else if (end == other.end) {
        // The other chain is entered at its end, so its curves are taken last to first and each is
        // reversed.
        for (int i = other.count - 1; i >= 0; --i) {
            curves.append(Reversed(other.curves[i]));
            refs.append(other.refs[i]);
        }
        end = other.start;
    } else if (start == other.end) {
        curves = other.curves + curves;
        refs = other.refs + refs;
        start = other.start;
    } else if (start == other.start) {
        // Prepending already turns the order round, so the walk goes forwards: curves p, q end up
        // as reversed q, reversed p, then this chain.
        for (int i = 0; i < other.count; ++i) {
            curves.prepend(Reversed(other.curves[i]));
            refs.prepend(other.refs[i]);
        }
        start = other.end;
    } else {
        return 0;
    }
    count += other.count;
    // Ends that meet already make the whole chain one loop, so only an open chain is searched.
    if (!(start == end))
        SplitWhereTouchingItself(rest);
    closed = done = start == end ? 1 : 0;
    // Marks the other chain as used up, so a later Join refuses it.
    other.done = 1;
    return 1;
}

void StruRegionChain::SplitWhereTouchingItself(StruRegionChain &rest)
{
    for (int i = 0; i < count; ++i) {
        const CZqPoint first = EndPoint(curves[i], false);
        // The loop is at the back. If curve 2 of five begins at the chain's end, curves 0 and 1 go
        // to rest and 2 to 4 stay, closed. Index 0 cannot match, as Join calls this only while
        // start and end differ.
        if (first == end) {
            for (int k = 0; k < i; ++k)
                AppendToChain(rest, curves[k], refs[k]);
            curves.remove(0, i);
            refs.remove(0, i);
            start = end;
            count = curves.size();
            return;
        }
        // The loop is at the front. If curve 3 of five begins at the chain's start, curves 0 to 2
        // stay and 3 and 4 go to rest. Curve 0 begins there anyway, hence i > 0.
        if (i > 0 && first == start) {
            for (int k = i; k < count; ++k)
                AppendToChain(rest, curves[k], refs[k]);
            curves.resize(i);
            refs.resize(i);
            end = start;
            count = curves.size();
            return;
        }
    }
}

QList<CZqCurve *> StruRegionChain::CurvePointers()
{
    QList<CZqCurve *> list;
    // The pointers lead into this chain's own list and hold only until curves changes or the chain
    // goes.
    for (CZqCurve &c : curves)
        list.append(&c);
    return list;
}
