// Tolerances and constants of the kernel, in one place.
#pragma once

namespace ZqConst {

// Coordinate value of "no point"; a coordinate at or beyond it means no extent.
inline constexpr double kNoPoint = 1e20;
// CZqPoint::operator== holds when every axis differs by less than this.
inline constexpr double kPointEqual = 0.1;
// Values whose magnitude is below this count as zero.
inline constexpr double kZero = 1e-16;
inline constexpr double kPi = 3.14159265358979323846;
// Pi as the drawing tools' angles have always taken it (3.1415926): the directions, turns and
// degree steps of stored drawings keep that value; new code uses kPi.
inline constexpr double kTruncatedPi = 3.1415926;

// Thinning defaults of CZqCurve::DeleteCurvePtNFixLen.
inline constexpr double kThinMinDistance = 0.05;
inline constexpr int kThinKeepEvery = 10;
inline constexpr double kThinShapeChange = 0.002;

// Default pick tolerance (layer units) when a caller passes a negative one.
inline constexpr double kDefaultPickTolerance = 2.0;

// A caller's tolerance, or fallback when it passed a negative one (its way to ask for the default).
inline constexpr double ToleranceOr(double tol, double fallback)
{
    return tol < 0.0 ? fallback : tol;
}

// Points per quarter circle when circles, arcs and ellipses become polygons.
inline constexpr int kArcPointsPerQuarter = 24;
// Samples per spline segment when a smooth curve is flattened for drawing and measuring.
inline constexpr int kSplineSamplesPerSegment = 16;

// Pen defaults of a new element.
inline constexpr int kDefaultPenStyle = 0;
inline constexpr double kDefaultPenWidth = 1.0;

// Kernel version text handed to every Serialize.
inline constexpr const char *kKernelVersion = "20.12.07.09";

} // namespace ZqConst
