#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class ClientDataSet;
class Spreadsheet;

// One picture of a worksheet for the imports: the picture as a 24-bit Windows bitmap at its
// shown size (96 dots an inch), and the row and column under its top-left corner (0 at the
// sheet's top or left edge). The key and the two numbers are the caller's.
struct SpreadsheetPictureRow
{
    QString MID;
    QByteArray images; // empty when the stored picture cannot be decoded
    int iRow = 0;
    int iColumn = 0;
    int iInput = 0;
    int iNo = 0;
};

// The active worksheet's picture count (0 without pictures).
int PictureCount(const Spreadsheet &book);
// The active worksheet's pictures, sorted by column (pictures of one column keep their order).
QList<SpreadsheetPictureRow> ExtractPictures(const Spreadsheet &book);
// Copies the bytes of a blob field into a blob field of the target's current row, which is
// being edited or inserted.
bool CopyBlobField(const QByteArray &source, ClientDataSet &target, const QString &targetField);
