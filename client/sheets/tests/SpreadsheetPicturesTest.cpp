#include "SpreadsheetPictures.h"
#include "SpreadsheetPictureBitmaps.h"
#include "WorkbookScript.h"

#include "platform/Spreadsheet.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Three 320 × 320 pictures written by openpyxl over rows of 15 pt and columns of 48 pt.
TEST(SpreadsheetPictures, PicturesBecomeBitmapsUnderTheirRowAndColumn)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(u"pictures.xlsx"_s);
    ASSERT_TRUE(RunWorkbookScript({u"pictures"_s, path}));
    Spreadsheet book;
    ASSERT_TRUE(book.open(path));
    EXPECT_EQ(PictureCount(book), 3);
    const QList<SpreadsheetPictureRow> rows = ExtractPictures(book);
    ASSERT_EQ(rows.size(), 3);
    SpreadsheetPictureBitmaps bitmaps;
    // Sorted by column: the top-left picture first, then top 45 / left 96 and top 46 / left 97.
    const struct
    {
        int row, column;
        QRgb colour;
    } expected[] = {{0, 0, qRgb(0, 0, 255)}, {3, 2, qRgb(255, 0, 0)}, {4, 3, qRgb(0, 255, 0)}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].iRow, expected[i].row) << i;
        EXPECT_EQ(rows[i].iColumn, expected[i].column) << i;
        const QByteArray bitmap = bitmaps.take(rows[i]);
        EXPECT_TRUE(bitmap.startsWith("BM")) << i;
        // 54 header bytes and 320 rows of 960 bytes: 24 bits a pixel.
        EXPECT_EQ(bitmap.size(), 307254) << i;
        const QImage image = QImage::fromData(bitmap, "BMP");
        EXPECT_EQ(image.size(), QSize(320, 320)) << i;
        EXPECT_EQ(image.pixel(160, 160), expected[i].colour) << i;
    }
    EXPECT_TRUE(bitmaps.note().isEmpty());

    const QString plain = QDir(dir.path()).filePath(u"plain.xlsx"_s);
    ASSERT_TRUE(RunWorkbookScript({u"rows"_s, plain, u"[[1, 2]]"_s}));
    ASSERT_TRUE(book.open(plain));
    EXPECT_EQ(PictureCount(book), 0);
    EXPECT_TRUE(ExtractPictures(book).isEmpty());
}

// Small files whose pictures ask for much: a 1 x 1 picture shown 6,000 points square is
// drawn no larger than a bounded number of pixels, in its shape, and nothing is decoded before
// a block takes it; 200 such anchors take no more than the totals of a sheet and a workbook,
// the rest are refused and counted; forty thousand anchors place in one pass over the rows.
TEST(SpreadsheetPictures, HostilePicturesAreBounded)
{
    QTemporaryDir dir;
    const QString huge = QDir(dir.path()).filePath(u"huge.xlsx"_s);
    ASSERT_TRUE(RunWorkbookScript({u"hostile-pictures"_s, huge, u"200"_s, u"6000"_s}));
    EXPECT_LT(QFileInfo(huge).size(), 5000);
    Spreadsheet book;
    ASSERT_TRUE(book.open(huge)) << book.errorText().toStdString();
    const QList<SpreadsheetPictureRow> shown = ExtractPictures(book);
    ASSERT_EQ(shown.size(), 200);
    // The cap of one picture is 2048 x 2048 pixels: a sheet's 32 million take seven of them,
    // a second sheet seven more and a third the one the workbook's 64 million have left; the
    // note counts all refused so far.
    const QString past =
        u"  有%1张图片超出图片总量的上限（每个工作表 3200 万像素，每个工作簿 6400 万像素）"_s;
    const struct
    {
        int drawn;
        QString note;
    } sheets[] = {{7, past.arg(193)}, {7, past.arg(386)}, {1, past.arg(585)}};
    SpreadsheetPictureBitmaps bitmaps;
    for (const auto &sheet : sheets) {
        bitmaps.startSheet();
        int drawn = 0;
        for (const SpreadsheetPictureRow &row : shown) {
            const QByteArray bitmap = bitmaps.take(row);
            if (bitmap.isEmpty())
                continue;
            ++drawn;
            const QImage image = QImage::fromData(bitmap, "BMP");
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), QSize(2048, 2048));
        }
        EXPECT_EQ(drawn, sheet.drawn);
        EXPECT_EQ(bitmaps.note(), sheet.note);
    }

    const QString many = QDir(dir.path()).filePath(u"many.xlsx"_s);
    ASSERT_TRUE(RunWorkbookScript({u"hostile-pictures"_s, many, u"40000"_s, u"15"_s}));
    ASSERT_TRUE(book.open(many)) << book.errorText().toStdString();
    const QList<SpreadsheetPictureRow> rows = ExtractPictures(book);
    ASSERT_EQ(rows.size(), 40000);
    // One picture a row from the top, in column B; rows past the editor's 65,536 do not occur.
    for (int i : {0, 1, 19999, 39999}) {
        EXPECT_EQ(rows[i].iRow, i) << i;
        EXPECT_EQ(rows[i].iColumn, 1) << i;
    }
}

// A picture larger than the image decoder reads is named with its cell in the note, not
// dropped without a word; its header alone is read.
TEST(SpreadsheetPictures, APictureTooLargeToDecodeIsNamed)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(u"huge-png.xlsx"_s);
    ASSERT_TRUE(RunWorkbookScript({u"hostile-pictures"_s, path, u"2"_s, u"100"_s, u"huge"_s}));
    Spreadsheet book;
    ASSERT_TRUE(book.open(path)) << book.errorText().toStdString();
    const QList<SpreadsheetPictureRow> rows = ExtractPictures(book);
    ASSERT_EQ(rows.size(), 2);
    SpreadsheetPictureBitmaps bitmaps;
    EXPECT_TRUE(bitmaps.take(rows[0]).isEmpty());
    EXPECT_TRUE(bitmaps.take(rows[1]).isEmpty());
    EXPECT_EQ(bitmaps.note(), u"  图片“p0”（B1）、“p1”（B2）超过图像解码的上限（%1 MB）"_s.arg(
                                  QImageReader::allocationLimit()));
}

} // namespace
