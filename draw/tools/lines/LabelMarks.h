// How the label marker engines show a marked point: the letter ("a" for the first mark, "b"
// for the second) in red at the point and a small green ring on it, in layer units.
#pragma once

#include "kernel/CZqPoint.h"

#include <QString>

class QPainter;
class CZqCurve;

void DrawLabelMark(QPainter *painter, const CZqPoint &point, const QString &letter);
// The marker curve as the engines keep it: a working polyline, pen style 2.
CZqCurve MakeMarkerCurve();
