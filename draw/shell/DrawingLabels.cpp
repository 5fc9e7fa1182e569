#include "DrawingLabels.h"

QList<DrawingLabel> LayerLabels(CZqLayer &)
{
    return {};
}
