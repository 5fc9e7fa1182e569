// A label record of a layer: the label's text element, its leader and further curves, its
// texts, extent and owner, and its class flag (1 a line label, 0 every other label).
#pragma once

#include "CZqRect.h"

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>

#include <array>

struct ZQLABEL
{
    static constexpr int LineLabel = 1;

    int textId = -1;
    std::array<QString, 4> texts;
    int curveId = -1;
    int secondId = -1;
    CZqRect rect;
    int ownerId = -1;
    // Ids of the label's curves, newest first.
    QList<int> curveIds;
    int classFlag = 0;

    void Serialize(CArchive &ar, const QString &version);
};

// Where a line label's text box (of that size) stands beside its line: centred on the line's
// middle point, moved off it along the line's upward normal (horizontally up for a line of no
// length) until the box keeps a gap from the line, so the line never crosses the text.
QRectF LineLabelTextBox(const QLineF &line, QPointF middle, QSizeF box);
