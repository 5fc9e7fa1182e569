// One chain of curves joined end to end, as the closed-region finder builds them: copies of
// layer curves in chain order, each turned to run from the chain's start towards its end.
#pragma once

#include "kernel/CZqCurve.h"
#include "kernel/ZqRecords.h"

#include <QList>

struct StruRegionChain
{
    int count = 0;
    CZqPoint start;
    CZqPoint end;
    QList<CZqCurve> curves;
    QList<QOELEMENTINFO> refs;
    int closed = 0;
    int done = 0;

    void Reset();
    // A chain of one curve; closed and done when its ends meet.
    static StruRegionChain FromCurve(const CZqCurve &curve, const QOELEMENTINFO &info);
    // The curves from min(a, b) up to but not including max(a, b); 0 when either lies outside
    // 0..count or they are equal.
    int Extract(int a, int b, StruRegionChain &target) const;
    // Absorbs other at a meeting end; a part of this chain split off where it touches itself
    // goes into rest. 0 and nothing changed when the chains do not meet or other is closed,
    // done, empty or without end points.
    int Join(StruRegionChain &other, StruRegionChain &rest);
    QList<CZqCurve *> CurvePointers();

private:
    void SplitWhereTouchingItself(StruRegionChain &rest);
    void SetEndsFromCurves();
};
