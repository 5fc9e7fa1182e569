// The items of the fabrics-and-trims strip: the materials and fill colours a drawing uses (its
// fasteners' materials, then its fabric fills, then its colour fills, each material and
// colour once), the pictures of the material items from the picture catalog, and a
// material's series from the material library.
#pragma once

#include "kernel/StruMatInfo.h"
#include "kernel/ZqTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>

class CSQLDataSetBase;
class CZqLayer;

struct StruMatStripItem
{
    enum Kind
    {
        FastenerMaterial = 1,
        FabricMaterial = 2,
        FillColour = 3
    };

    int kind = 0;
    // The fitting entry, the fill record, or the series row (from 1) the item came from.
    int sourceIndex = 0;
    QString caption;
    QString materialLine;
    // The material id; empty for a colour.
    QString key;
    QByteArray picture;
    StruMatInfo material;
    COLORREF colour = 0;

    QString Tip() const { return caption + QStringLiteral("\r\n") + materialLine; }
};

namespace MaterialStripItems {

// Material slots of the JqMaterial columns a series item takes.
constexpr int NameSlot = 4;

QList<StruMatStripItem> DrawingItems(CZqLayer &layer);
// Gives each material item the first picture stored for its key and drops the items without
// one (an empty key has none); colour items keep no picture.
void AttachPictures(CSQLDataSetBase *data, QList<StruMatStripItem> &items);
// The materials of the same big, middle and small type and name as that material, by
// material number; none for an unknown or empty id.
QList<StruMatStripItem> Series(CSQLDataSetBase &data, const QString &materialId);

} // namespace MaterialStripItems
