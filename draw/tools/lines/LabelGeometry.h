// The geometry of placing a label's text: the baseline a finished leader becomes in each kind
// of label view and the angle of the text along it. Pure functions, called by the label engine
// and its tests.
#pragma once

#include "kernel/CZqCurve.h"

namespace LabelGeometry {

// The distance of a single label's text from its leader.
constexpr double kSingleLabelOffset = 10.0;

// A line label's baseline: from the leader's centre to its last point (a third point dropped).
CZqCurve LineLabelBaseline(CZqCurve leader);
// A single label's baseline: the parallel of the leader (first to last point, a third point
// dropped) at kSingleLabelOffset on the side away from the anchor; one running leftwards gets
// the kernel's turn of -360 degrees about its centre.
CZqCurve SingleLabelBaseline(CZqCurve leader, const CZqPoint &anchor);
// The text's angle along first -> second in degrees: the direction, turned by 180 when it lies
// strictly between 90 and 270.
double TextAngle(const CZqPoint &first, const CZqPoint &second);

} // namespace LabelGeometry
