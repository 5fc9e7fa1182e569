// The labels of a drawing as its saves export them: three texts, the size-chart flag (sizeChart)
// and the index of the parent label among the exported process labels (negative for none).
#pragma once

#include <QList>
#include <QString>

class CZqLayer;

struct DrawingLabel
{
    QString first;
    QString second;
    QString third;
    bool sizeChart = false;
    int parent = -1;
};

// The layer's label records in order: a line label (class flag set) is a size-chart label whose
// texts are its description, position and value; every other label is a process label. A
// label's owner is the position of its parent among the layer's labels; the parent index given
// here counts the process labels before that parent, so it addresses the rows the work-up export
// has written so far. An owner outside the labels, or one that is a size-chart label, gives none.
QList<DrawingLabel> LayerLabels(CZqLayer &layer);
