#include "SpreadsheetPictures.h"
#include "WorkbookScript.h"

#include "platform/Spreadsheet.h"

#include <QDir>
#include <QImage>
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
    // Sorted by column: the top-left picture first, then top 45 / left 96 and top 46 / left 97.
    const struct
    {
        int row, column;
        QRgb colour;
    } expected[] = {{0, 0, qRgb(0, 0, 255)}, {3, 2, qRgb(255, 0, 0)}, {4, 3, qRgb(0, 255, 0)}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].iRow, expected[i].row) << i;
        EXPECT_EQ(rows[i].iColumn, expected[i].column) << i;
        EXPECT_TRUE(rows[i].images.startsWith("BM")) << i;
        // 54 header bytes and 320 rows of 960 bytes: 24 bits a pixel.
        EXPECT_EQ(rows[i].images.size(), 307254) << i;
        const QImage image = QImage::fromData(rows[i].images, "BMP");
        EXPECT_EQ(image.size(), QSize(320, 320)) << i;
        EXPECT_EQ(image.pixel(160, 160), expected[i].colour) << i;
    }

    const QString plain = QDir(dir.path()).filePath(u"plain.xlsx"_s);
    ASSERT_TRUE(RunWorkbookScript({u"rows"_s, plain, u"[[1, 2]]"_s}));
    ASSERT_TRUE(book.open(plain));
    EXPECT_EQ(PictureCount(book), 0);
    EXPECT_TRUE(ExtractPictures(book).isEmpty());
}

// Small files whose pictures ask for much: a 1 x 1 picture shown 6,000 points square is
// drawn no larger than a bounded number of pixels, in its shape; forty thousand anchors
// place in one pass over the rows.
TEST(SpreadsheetPictures, HostilePicturesAreBounded)
{
    QTemporaryDir dir;
    const QString huge = QDir(dir.path()).filePath(u"huge.xlsx"_s);
    ASSERT_TRUE(RunWorkbookScript({u"hostile-pictures"_s, huge, u"8"_s, u"6000"_s}));
    Spreadsheet book;
    ASSERT_TRUE(book.open(huge)) << book.errorText().toStdString();
    const QList<SpreadsheetPictureRow> shown = ExtractPictures(book);
    ASSERT_EQ(shown.size(), 8);
    for (const SpreadsheetPictureRow &row : shown) {
        const QImage image = QImage::fromData(row.images, "BMP");
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), image.height());
        EXPECT_LE(qint64(image.width()) * image.height(), 2048 * 2048);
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

} // namespace
