// Piece groups the writer tests save. The first two are also built line by line from the
// writer's rules by tests/scripts/make_cutpart_vectors.py into tests/data/cutparts/.
#pragma once

#include "CQoFileIOLayer.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <functional>
#include <string>

class CQoFileIOGroup;
class CZqCurve;
class CZqText;

struct CutPartSample
{
    std::string file;
    int mode;
    std::function<void(CQoFileIOLayer &)> build;
};

QList<CutPartSample> CutPartSamples();

// A rectangle's sides stored top, bottom, right, left, each from corner to corner, with two
// notches on the right side and their notch curves, and a drill hole. rightAgainst stores the
// right side against the sense of the others; the notch positions are along it as stored.
CQoFileIOGroup *RectangleGroup(bool rightAgainst);

// A new kernel text with its angle, start point, size and string set in that order.
CZqText *PieceText(QPointF start, const QString &text, double size, double angle);
// A new notch curve (notch bit) with the notch ID and position of its notch description.
CZqCurve *PieceNotchCurve(const QList<QPointF> &points, int notchId, double position);

// Saves the layer's groups through a fresh exchange object made under the current DXF mode.
int SavePieces(CQoFileIOLayer &layer, const QString &path, int mode);
