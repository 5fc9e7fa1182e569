// A child-label record of a layer: a region of the drawing that was copied elsewhere, and the
// indexes (positions in the layer's label list) of the labels that lay on the source region.
#pragma once

#include "CZqRect.h"

#include <QList>
#include <QString>

struct struChildLab
{
    CZqRect rect;
    QList<qint32> labelIndexes;

    void Serialize(CArchive &ar, const QString &version);
};
