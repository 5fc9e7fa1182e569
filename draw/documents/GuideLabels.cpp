#include "GuideLabels.h"

#include "kernel/CZqLayer.h"

void PruneGuideLabels(CZqLayer &layer, TemplateDrawing drawing)
{
    ZqList<ZQLABEL> &labels = layer.GetLabelApt();
    for (qsizetype i = labels.size() - 1; i >= 0; --i) {
        const ZQLABEL label = labels[i];
        if (drawing == TemplateDrawing::Spec) {
            if (label.classFlag != 0)
                continue;
            layer.DaoDelete(label.curveId, ZQ_KIND_CURVE);
        } else {
            if (label.classFlag == 0)
                continue;
            for (const int curve : label.curveIds)
                layer.DaoDelete(curve, ZQ_KIND_CURVE);
        }
        layer.DaoDelete(label.textId, ZQ_KIND_TEXT);
        labels.removeAt(i);
    }
}
