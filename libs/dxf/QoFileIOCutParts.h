// Writing a drawing's cut pieces into a DXF file, one block per piece.
#pragma once

#include <QString>

class CZqLayer;

// Converts the layer's cut pieces under the save mode and writes them: 1 when written; 0 when
// no layer is given (no file is made) or the file cannot be created.
int SaveDatasToDXF(const QString &path, CZqLayer *layer, int mode);
