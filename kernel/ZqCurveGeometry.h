// Free functions on curves. They measure on the vertex polyline; lengths are layer units.
// Tolerances: a negative value asks for the kernel default pick tolerance. No NaN leaves
// them: degenerate input gives no point, 0 or 1e20 as each states.
#pragma once

#include "CZqCurve.h"
#include "ZqRecords.h"

#include <QList>

// A two-point curve made as (style 2, pen 0, width 1, colour 0).
CZqCurve TwoPtGetCurve(const CZqPoint &a, const CZqPoint &b);
// The line from the first to the last point (no points when the curve is empty).
ZQLINE Cur2Line(const CZqCurve *curve);
double GetCurveLength(const CZqCurve *curve);
// Length along the curve between the nearest points of from and to; 1e20 when the curve is
// missing or empty, or either point lies farther than tol from it.
double GetCurvePartLength(const CZqCurve *curve, const CZqPoint &from, const CZqPoint &to, double tol);
// The point len along the curve; rec gets the curve, the point, the vertex before it (seg) and
// the fraction of that segment (pos). Before the start: the first point, seg -1; beyond the
// end: the last point, seg n-1. No point for an empty curve.
CZqPoint GetCurvePartPoint(const CZqCurve *curve, double len, PT_ON_CURVE_INFO &rec);
// 1 when p lies nearer the curve's first point than its last (along the polyline, from the
// point of the curve nearest p), else 0; 0 for a missing or empty curve.
int IsClosePt(const CZqPoint &p, const CZqCurve *curve);
// The half-length point, or no point.
CZqPoint GetCurveCenterPoint(const CZqCurve *curve);
int IsPtOnCurve(const CZqPoint &pt, const CZqCurve *curve, double tol);
// Moves pt to its nearest point on the curve when that lies within tol; non-zero then.
int IsNearCurvePt(const CZqCurve *curve, CZqPoint &pt, double tol);
// Reverses the vertex order in place.
void CurvePtSwap(CZqCurve *curve);
// The same vertices (point equality) in the same or the reverse order.
int Is2CurEqual(const CZqCurve *a, const CZqCurve *b);

// Crossings of the two curves' segments, onA and onB paired by index and ordered along a
// from its start. Touching ends count once. Returns how many.
int Get2CurveCrossPt(const CZqCurve *a, const CZqCurve *b, QList<PT_ON_CURVE_INFO> &onA,
                     QList<PT_ON_CURVE_INFO> &onB, double tol);
// The point index of a crossing record of Get2CurveCrossPt on its curve: the vertex at or
// before the crossing (n - 1 at the curve's end).
int CrossingPointIndex(const PT_ON_CURVE_INFO &crossing);
// The first crossing of the two curves' segments along a (touching ends included, within the
// point equality), or no point when they do not cross.
CZqPoint GetTwoCur2PtCroPt(const CZqCurve *a, const CZqCurve *b);
// As Get2CurveCrossPt into onA/onB, and the crossings that need an extension of either curve
// (the first segment backwards, index -1; the last segment forwards, index n-1) into
// extA/extB; pos of an extension record is its distance beyond the end. The same lists may be
// passed for both; they then hold every crossing in order along a. mode is not used. Returns
// the number of records written.
int Get2CurveCrossPtE(const CZqCurve *a, const CZqCurve *b, QList<PT_ON_CURVE_INFO> &onA,
                      QList<PT_ON_CURVE_INFO> &onB, QList<PT_ON_CURVE_INFO> &extA,
                      QList<PT_ON_CURVE_INFO> &extB, int mode, double tol);

// Points dividing the curve every spacing (from the start; the end when it falls on a step),
// or into count equal parts (count + 1 points, both ends included). Each record carries the
// point, its segment, and the direction there in degrees. Returns how many.
int GetCurveDividerPoint(const CZqCurve *curve, double spacing, QList<PT_ON_CURVE_INFO> &list);
int GetCurveDividerPoint(const CZqCurve *curve, int count, QList<PT_ON_CURVE_INFO> &list);
// The same between the nearest points of from and to (each within tol, -1: the default pick
// tolerance): count equal parts, or from `from` every spacing towards `to`, `to` only where it
// falls on a step.
int GetCurveDividerPoint(const CZqCurve *curve, int count, QList<PT_ON_CURVE_INFO> &list,
                         const CZqPoint &from, const CZqPoint &to, double tol);
int GetCurveDividerPoint(const CZqCurve *curve, double spacing, QList<PT_ON_CURVE_INFO> &list,
                         const CZqPoint &from, const CZqPoint &to, double tol);

// Orders and orients the curves into one chain, each end meeting the next start within tol
// (reversing curves as needed). Non-zero when the chain closes.
int SortCloseCurves(QList<CZqCurve *> &curves, double tol = -1.0);
// Non-zero when the curves chain into one closed outline.
int IsCloseArea(const QList<CZqCurve *> &curves, double tol = -1.0);
// Area enclosed by the curves. chain 1: chain them first (a copy; the curves stay as they
// are), 0: take them as given. keepSign 1: positive when the outline runs clockwise on screen.
double GetArea(const QList<CZqCurve *> &curves, int chain, int keepSign);
