// The two functions by which the drawing program loads DXF files.
#pragma once

#include <QString>

class CZqLayer;
class CZqPartDatas;

// Adds the file's curves and texts to the layer. 1 when the file was read; 0 when it could
// not be (or no layer is given): the layer is unchanged then.
int GetBaseDatasFromDXF(const QString &path, CZqLayer *layer, int mode);
// Adds copies of the file's curves and texts to the part and sets the part's base point to
// its middle point. 1 when the file was read; 0 when it could not be: the part is unchanged.
int GetPartDatasFromDXF(const QString &path, CZqPartDatas *part, int mode);
