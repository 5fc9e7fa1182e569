// The label records a template drawing keeps when it opens: a spec drawing drops the
// work-up guide labels (class 0) with their leader and text, a work-up drawing the line
// labels (class not 0) with all their curves and text.
#pragma once

class CZqLayer;

enum class TemplateDrawing
{
    Spec,
    WorkUp
};

void PruneGuideLabels(CZqLayer &layer, TemplateDrawing drawing);
