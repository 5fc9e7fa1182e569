#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

struct SpreadsheetPictureRow;

// Draws the pictures of one workbook as the blocks of an import take them: each as a 24-bit
// Windows bitmap at its shown size (96 dots an inch) within a cap of its own, and all of one
// sheet and all of the workbook within a total of pixels, so that a small file whose many
// pictures ask for much takes bounded memory and time. A picture past a total, or one larger
// than the image decoder reads, gives no bitmap and is told in `note`.
class SpreadsheetPictureBitmaps
{
public:
    // A drawn picture is at most this many pixels wide or high, and of at most this many
    // pixels (a larger one is drawn smaller, in its shape).
    static constexpr int LargestSide = 8192;
    static constexpr qint64 LargestPixels = 2048 * 2048;
    // The pixels drawn for one sheet and for one workbook.
    static constexpr qint64 SheetPixels = 32000000;
    static constexpr qint64 WorkbookPixels = 64000000;

    // The pictures from here on are those of another sheet, whose total starts from 0.
    void startSheet();
    // The bitmap of the picture, empty when it cannot be decoded or is refused.
    QByteArray take(const SpreadsheetPictureRow &row);
    // What was refused so far, for the import's summary (which covers the sheets so far, as its
    // other counts do); empty when nothing.
    QString note() const;

private:
    // Whether a picture drawn at this size stays within both totals; one past them is counted.
    bool fitsTotals(QSize size);

    qint64 m_sheetPixels = 0;
    qint64 m_workbookPixels = 0;
    int m_pastTotal = 0;
    QStringList m_tooLarge;
};
