// The curve join's geometry as pure functions: the chain of curves meeting end to end (within
// 2.0 layer units) and the one curve through them. The tool, its tests and any preview call
// these; none touches a layer.
#pragma once

#include "kernel/CZqCurve.h"

#include <QList>

namespace JoinGeometry {

inline constexpr double kMeetTolerance = 2.0;
// Beside a straight part, a bend is sampled every this many layer units, at most so many points
// a segment.
inline constexpr double kBendSampleGap = 1.0;
inline constexpr int kBendSamplesPerSegment = 400;

// One curve of a chain: its index in the list given and whether its points enter the joined
// curve in their own order (1) or reversed (0).
struct ChainLink
{
    int index = -1;
    int forward = 1;
};

// The chain's first link. curves holds one entry per selected element, null for an element
// that is not a curve (or a curve without points). The first curve with exactly one end meeting
// another curve starts, from its free end; when none has, and the list holds two or more
// entries, the first curve starts in its own order. Empty otherwise.
QList<ChainLink> ChainStart(const QList<const CZqCurve *> &curves);

// The whole chain from its start: from the open end, the first curve (in list order) whose
// first point, else whose last point, meets it follows, each curve at most once, until none
// does.
QList<ChainLink> BuildChain(const QList<const CZqCurve *> &curves);

// The joined curve (pen 0, width 1, colour 0) through the links' curves in chain order: each
// is densified first (a line every tenth of its length, a longer curve along its drawn shape),
// each joint point taken once, then thinned. Smooth (style 2) when every part bends; with a
// straight part a polyline (style 1) whose bends are sampled every kBendSampleGap, so the
// straight part stays a line as drawn.
CZqCurve JoinCurves(const QList<CZqCurve> &curves, const QList<int> &forward);

} // namespace JoinGeometry
