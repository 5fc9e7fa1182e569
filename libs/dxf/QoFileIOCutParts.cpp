/*
 * Converts and writes through a local layer object that lasts one call.
 */
#include "QoFileIOCutParts.h"

#include "CQoFileIOLayer.h"

int SaveDatasToDXF(const QString &path, CZqLayer *layer, int mode)
{
    CQoFileIOLayer pieces;
    return pieces.SaveToFile(layer, path, mode);
}
