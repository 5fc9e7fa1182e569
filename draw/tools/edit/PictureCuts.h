// Outlines drawn over placed pictures: the curves drawn since a start, grouped into closed
// outlines end to end, and the picture under an outline cleared inside (its pixels made
// transparent) or cut out (a new picture of the outline's box holding only the inside).
#pragma once

#include "kernel/CZqCurve.h"

#include <QList>
#include <QRect>

class CZqLayer;
class PixelProgress;

// Ends this close together meet.
constexpr double kOutlineEndTolerance = 1.0;

// Copies of the layer's curves from the position start to the end of its curve array; none for
// a start below 0 or past the end.
QList<CZqCurve> CurvesFrom(CZqLayer &layer, int start);
// Deletes the layer's curves from the position start to the end, the last first.
void DeleteCurvesFrom(CZqLayer &layer, int start);
// The curves gathered into outlines: each group holds the curves that meet its growing ends
// (within kOutlineEndTolerance), chained; groups of one curve are dropped, as is a list of
// fewer than two curves.
QList<QList<CZqCurve>> GroupOutlines(QList<CZqCurve> curves);
// Puts a group in order end to end from its first curve, reversing curves where needed; a
// curve that meets neither end of the chain goes last.
void ChainOutline(QList<CZqCurve> &group);
// The whole-unit box of the curves' extents (left, top, width, height).
QRect CurvesBounds(const QList<CZqCurve> &curves);
// The index of the topmost placed picture that the outline's area meets; -1 when none.
int FindPictureUnder(CZqLayer &layer, const QList<CZqCurve> &outline);
// Makes the pixels of picture index inside the outline transparent; false (nothing changed)
// when its bytes do not decode or its bounds have no size.
bool ClearPictureInside(CZqLayer &layer, int index, const QList<CZqCurve> &outline,
                        PixelProgress *progress = nullptr);
// Removes the placed pictures at the positions (each once), the highest first.
void RemovePictures(CZqLayer &layer, QList<int> indexes);
// Appends a copy of picture index cut to the outline's box, transparent outside the outline;
// false (nothing changed) when its bytes do not decode or the box holds no pixel of it.
bool AppendCutOut(CZqLayer &layer, int index, const QList<CZqCurve> &outline,
                  PixelProgress *progress = nullptr);
