#include "DrawingLabels.h"

#include "kernel/CZqLayer.h"

QList<DrawingLabel> LayerLabels(CZqLayer &layer)
{
    const ZqList<ZQLABEL> &records = layer.GetLabelApt();
    QList<int> processBefore;
    int process = 0;
    for (const ZQLABEL &record : records) {
        processBefore << (record.classFlag == 0 ? process++ : -1);
    }
    QList<DrawingLabel> labels;
    for (const ZQLABEL &record : records) {
        DrawingLabel label;
        label.first = record.texts[0];
        label.second = record.texts[1];
        label.third = record.texts[2];
        label.sizeChart = record.classFlag != 0;
        if (record.ownerId >= 0 && record.ownerId < processBefore.size())
            label.parent = processBefore.at(record.ownerId);
        labels << label;
    }
    return labels;
}
