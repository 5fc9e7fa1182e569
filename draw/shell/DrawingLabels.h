// The labels of a drawing as its saves export them: three texts, the size-chart flag (sizeChart) and the
// index of the parent label (negative for none). The kernel keeps no label records yet, so a
// layer gives none.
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

QList<DrawingLabel> LayerLabels(CZqLayer &layer);
