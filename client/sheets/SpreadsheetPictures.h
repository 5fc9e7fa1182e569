#pragma once

#include "platform/SpreadsheetSheet.h"

#include <QByteArray>
#include <QList>
#include <QString>

class ClientDataSet;
class Spreadsheet;

// One picture of a worksheet for the imports: the row and column under its top-left corner
// (0 at the sheet's top or left edge) and the picture as stored with its shown size, which
// `SpreadsheetPictureBitmaps` draws as a bitmap once a block takes it. The key and the two
// numbers are the caller's.
struct SpreadsheetPictureRow
{
    QString MID;
    SpreadsheetPicture picture;
    int iRow = 0;
    int iColumn = 0;
    int iInput = 0;
    int iNo = 0;
};

// The active worksheet's picture count (0 without pictures).
int PictureCount(const Spreadsheet &book);
// The active worksheet's pictures, sorted by column (pictures of one column keep their order).
// Nothing is decoded: a sheet of many pictures costs no more than their places.
QList<SpreadsheetPictureRow> ExtractPictures(const Spreadsheet &book);
// Copies the bytes of a blob field into a blob field of the target's current row, which is
// being edited or inserted.
bool CopyBlobField(const QByteArray &source, ClientDataSet &target, const QString &targetField);
