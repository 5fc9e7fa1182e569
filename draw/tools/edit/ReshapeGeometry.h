// The geometry of reshaping: the ends of picked curves that travel with the mouse, and the
// stretch of points about an anchor. Free functions that the previews, the commits and the
// tests share.
#pragma once

#include "kernel/CZqCurve.h"
#include "kernel/CZqPoint.h"

class CZqPartDatas;
class CZqText;

// Which end of the curve moves for a pick at pt: 1 the first point (nearer), 0 the last point,
// -1 both ends equally near.
int MovingEndOf(const CZqCurve &curve, const CZqPoint &pt);
// The moving point of that end (z 0); no point for -1.
CZqPoint MovingPointOf(const CZqCurve &curve, int end);
// One drag step of a held curve: its moving end goes to to + offset (z 0); with follow set,
// each inner point is the picked copy's moved by to - anchor (z 0). End -1 leaves it.
void MoveCurveEnd(CZqCurve &working, const CZqCurve &picked, int end, const CZqPoint &offset,
                  const CZqPoint &anchor, const CZqPoint &to, int follow);

// P stretched about C by the factors: C + (P - C) x (sx, sy); z stays.
CZqPoint StretchPoint(const CZqPoint &p, const CZqPoint &centre, double sx, double sy);
// Every point of the curve stretched; a curve whose line mode has bit 0x8000 stays.
void StretchCurvePoints(CZqCurve &curve, const CZqPoint &centre, double sx, double sy);
// A punch hole keeps its shape and moves with its stretched hole centre; any other curve is
// stretched point by point.
void StretchCurve(CZqCurve &curve, const CZqPoint &centre, double sx, double sy);
// The text's start stretched by the smaller factor and its size grown by it; laid out anew.
void StretchText(CZqText &text, const CZqPoint &centre, double sx, double sy);
// How the punch holes of a stretched part travel: shifted as the part's base point moves, or
// each with its own stretched hole centre.
enum class PunchHoles
{
    WithBase,
    WithOwnCentre
};
// A part: its base point and fills stretched, its curves (punch holes as holes says),
// circles' centres, nested parts and, with withTexts set, its texts.
void StretchPart(CZqPartDatas &part, const CZqPoint &centre, double sx, double sy, int withTexts,
                 PunchHoles holes = PunchHoles::WithBase);
