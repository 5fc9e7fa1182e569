// The two functions by which the drawing program loads DXF files.
#pragma once

#include <QString>

class CZqLayer;
class CZqPartDatas;

// What one import did, for the caller to tell the user.
struct DxfImportReport
{
    // Why the file was refused (nothing was added then); empty when it was read.
    QString error;
    // The records that made nothing, "3 个圆、1 个圆弧"; empty when every record arrived.
    QString leftOut;
    int curves = 0;
    int texts = 0;
};

// Adds the file's curves and texts to the layer. 1 when the file was read; 0 when it could
// not be (it does not open, is no whole text DXF file or holds too many vertices) or no layer
// is given: the layer is unchanged then. The report, when given, tells what happened.
int GetBaseDatasFromDXF(const QString &path, CZqLayer *layer, int mode, DxfImportReport *report = nullptr);
// Adds copies of the file's curves and texts to the part and sets the part's base point to
// its middle point. 1 when the file was read; 0 when it could not be: the part is unchanged.
int GetPartDatasFromDXF(const QString &path, CZqPartDatas *part, int mode, DxfImportReport *report = nullptr);
