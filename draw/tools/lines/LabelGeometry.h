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
// How far below its label position a multi label's text stands.
constexpr double kMultiLabelDrop = 10.0;
// A multi label's text: horizontal, kMultiLabelDrop below the label position c, running away from
// the marks a and b: from c to the right when c lies right of their middle (or above it), else
// ending at c. start is the text's start point, baseline the width long line under it.
struct MultiLabelPlace
{
    CZqPoint start;
    CZqCurve baseline;
};
MultiLabelPlace MultiLabelPlacement(const CZqPoint &a, const CZqPoint &b, const CZqPoint &c, double width);
// The text's angle along first -> second in degrees: the direction, turned by 180 when it lies
// strictly between 90 and 270.
double TextAngle(const CZqPoint &first, const CZqPoint &second);

} // namespace LabelGeometry
