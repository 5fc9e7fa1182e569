// Workbooks written by openpyxl and xlwt (scripts/workbooks.py), read by `Spreadsheet`; the
// marks read back by openpyxl.
#include "Spreadsheet.h"
#include "OfficeConverter.h"
#include "PlatformTestFiles.h"
#include "WorkbookScript.h"
#include "XlsxWorkbook.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#include <zip.h>

namespace {

// The object is keyed by kind of mark ("fonts", "fills", "comments", "images"), then by place,
// such as "Sheet!row3". Output that is not JSON gives an empty object, whose lookups yield empty
// strings or 0, so the comparisons in the tests fail.
QJsonObject MarksOf(const QString &path)
{
    QByteArray output;
    RunWorkbookScript({QStringLiteral("marks"), path}, &output);
    return QJsonDocument::fromJson(output).object();
}

// A zip archive of the given entries, written by minizip.
bool WriteZip(const QString &path, const QList<std::pair<QByteArray, QByteArray>> &entries)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    // After the first failure the && chain makes no further minizip call for the remaining
    // entries.
    bool ok = true;
    for (const auto &[name, bytes] : entries) {
        zip_fileinfo info{};
        ok = ok &&
             zipOpenNewFileInZip64(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                   Z_BEST_SPEED, 1) == ZIP_OK &&
             zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size())) == ZIP_OK &&
             zipCloseFileInZip(zip) == ZIP_OK;
    }
    // zipClose stands first in the condition so that the archive is closed even when an entry
    // failed.
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

// A message in the program's language: it holds Chinese characters.
bool IsChinese(const QString &text)
{
    // The range is the block of CJK unified ideographs; one such character is enough.
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff; });
}

// A cell's text on the first sheet of a workbook read anew, or why it cannot be read.
QString FirstSheetCell(const QString &file, int row, int column)
{
    Spreadsheet book;
    QString text;
    // The chain stops at the first step that fails. The "unread: " prefix keeps a failure apart
    // from an empty cell, which gives an empty string.
    if (!book.open(file) || !book.activate(1) || !book.cell(row, column, text))
        return QStringLiteral("unread: ") + book.errorText();
    return text;
}

// The smallest package whose one worksheet is `sheetXml`.
QList<std::pair<QByteArray, QByteArray>> OneSheetPackage(const QByteArray &sheetXml)
{
    // The parts are found one from another: the root relationships name the workbook, and its rId1
    // leads to sheet1.xml. There is no styles part, which AFailedSaveKeepsTheOldFile depends on.
    return {
        {"_rels/.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
        {"xl/workbook.xml",
         R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)"},
        {"xl/worksheets/sheet1.xml", sheetXml}};
}

// The .xls readers: the cell reader alone (no office program), or both.
XlsReaders CellReader()
{
    XlsReaders readers;
    // The path is a macro fixed when the tests are built, not looked up on PATH.
    readers.cellsProgram = QStringLiteral(XLS_CELLS_PROGRAM);
    return readers;
}

// LibreOffice's first run in a new profile takes over a minute on a loaded machine; these
// tests check what it reads, the time limit is checked with a program that hangs.
XlsReaders OfficeAndCellReader()
{
    XlsReaders readers = CellReader();
    // findExecutable returns an empty string when soffice is not on PATH, so the tests that need
    // the office program can only pass where it is installed.
    readers.officeProgram = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    readers.limits.seconds = 600;
    return readers;
}

// Gives each test a temporary folder of its own, removed with the fixture, so workbooks of the
// same name in different tests do not meet.
class SpreadsheetTest : public ::testing::Test
{
protected:
    // Has the workbook script write a file in the test's folder and returns its path. The script's
    // result is not looked at here, so a failure shows when the test opens the file.
    QString make(const QString &command, const QString &name)
    {
        const QString path = QDir(m_dir.path()).filePath(name);
        RunWorkbookScript({command, path});
        return path;
    }
    // Only names a file in the test's folder; nothing is created.
    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(SpreadsheetTest, CellsReadAsTheImportsSeeThemInBothFormats)
{
    // One set of expectations is held against three ways of reading: .xlsx, .xls with the cell
    // reader alone, and .xls with the office program as well. The two .xls books have different
    // names, so each is written afresh.
    const struct
    {
        const char *command;
        const char *name;
        XlsReaders readers;
    } books[] = {{"cells-xlsx", "cells.xlsx", XlsReaders{}},
                 {"cells-xls", "cells.xls", CellReader()},
                 {"cells-xls", "office.xls", OfficeAndCellReader()}};
    for (const auto &[command, name, readers] : books) {
        SCOPED_TRACE(name);
        Spreadsheet book(readers);
        ASSERT_TRUE(book.open(make(QString::fromLatin1(command), QString::fromLatin1(name))))
            << book.errorText().toStdString();
        ASSERT_TRUE(book.activate(1));
        // A date at midnight reads without a time, any other with seconds. Row 5 is empty, which
        // is not an error: cell returns true and an empty text.
        const struct
        {
            int row;
            QString text;
        } cases[] = {{1, QStringLiteral("70.5")},
                     {2, QStringLiteral("3")},
                     {3, QStringLiteral("0.3")},
                     {4, QStringLiteral("2024-03-07")},
                     {5, QString()},
                     {6, QStringLiteral("2024-03-07 08:30:05")},
                     {7, QString::fromUtf16(u"中文 text")}};
        for (const auto &c : cases) {
            QString text;
            EXPECT_TRUE(book.cell(c.row, 1, text));
            EXPECT_EQ(text, c.text) << "row " << c.row;
        }
        EXPECT_EQ(book.sheetCount(), 3);
        EXPECT_EQ(book.sheetName(1), QString::fromUtf16(u"数据"));
        EXPECT_EQ(book.sheetName(2), QStringLiteral("Second"));
        EXPECT_EQ(book.sheetName(3), QString::fromUtf16(u"第三"));
        QString text;
        // Rows and columns count from 1, so 0 is refused in either place.
        EXPECT_FALSE(book.cell(1, 0, text));
        EXPECT_FALSE(book.cell(0, 1, text));
        // Activating by name switches what cell, usedRows and usedColumns refer to, as activating
        // by number does.
        ASSERT_TRUE(book.activate(QString::fromUtf16(u"第三")));
        EXPECT_TRUE(book.cell(2, 2, text));
        EXPECT_EQ(text, QStringLiteral("5"));
        EXPECT_EQ(book.usedRows(), 2);
        EXPECT_EQ(book.usedColumns(), 2);
        // An unknown name and a number past the three sheets are both refused.
        EXPECT_FALSE(book.activate(QStringLiteral("missing")));
        EXPECT_FALSE(book.activate(4));
    }
}

TEST_F(SpreadsheetTest, XlsxFlagsFormulasAndTheUsedRange)
{
    Spreadsheet book;
    ASSERT_TRUE(book.open(make(QStringLiteral("cells-xlsx"), QStringLiteral("cells.xlsx"))));
    // Saved with the second sheet in front.
    EXPECT_EQ(book.activeSheet(), 2);
    ASSERT_TRUE(book.activate(1));
    QString text;
    EXPECT_TRUE(book.cell(1, 2, text));
    // Booleans read as "True", not in the capitals a spreadsheet program shows.
    EXPECT_EQ(text, QStringLiteral("True"));
    EXPECT_TRUE(book.cell(2, 2, text));
    EXPECT_EQ(text, QStringLiteral("3"));
    // Values in A1:G20; Z99 is styled but empty, as <dimension> A1:Z99 says otherwise.
    EXPECT_EQ(book.usedRows(), 20);
    EXPECT_EQ(book.usedColumns(), 7);
    EXPECT_TRUE(book.canMark());
}

TEST_F(SpreadsheetTest, PicturesLieWhereTheirAnchorsPlaceThem)
{
    Spreadsheet book;
    ASSERT_TRUE(book.open(make(QStringLiteral("pictures"), QStringLiteral("pictures.xlsx"))));
    EXPECT_DOUBLE_EQ(book.rowHeight(4), 15);
    EXPECT_DOUBLE_EQ(book.columnWidth(2), 48);
    const QList<SpreadsheetPicture> pictures = book.pictures();
    // An ASSERT, since the loop below indexes three pictures.
    ASSERT_EQ(pictures.size(), 3);
    // With rows 15 high and columns 48 wide, C4 starts below three rows and right of two columns:
    // 3 × 15 = 45 and 2 × 48 = 96. The second picture sits 1 further in each direction and still
    // belongs to C4. The picture at A1 comes last, so the list is not sorted by position.
    const struct
    {
        double top, left;
        QString cell;
    } places[] = {
        {45, 96, QStringLiteral("C4")}, {46, 97, QStringLiteral("C4")}, {0, 0, QStringLiteral("A1")}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(pictures[i].top, places[i].top) << i;
        EXPECT_DOUBLE_EQ(pictures[i].left, places[i].left) << i;
        EXPECT_DOUBLE_EQ(pictures[i].width, 240) << i;
        EXPECT_DOUBLE_EQ(pictures[i].height, 240) << i;
        // The hex escape ends at P, which is not a hex digit, so the four bytes are 0x89 and
        // "PNG".
        EXPECT_TRUE(pictures[i].bytes.startsWith("\x89PNG")) << i;
        EXPECT_EQ(pictures[i].name, QStringLiteral("Image %1").arg(i + 1)) << i;
        EXPECT_EQ(pictures[i].cell, places[i].cell) << i;
    }
    // Without the office program an .xls gives its cells only, and says so.
    Spreadsheet cells(CellReader());
    ASSERT_TRUE(cells.open(make(QStringLiteral("cells-xls"), QStringLiteral("cells.xls"))));
    EXPECT_TRUE(cells.pictures().isEmpty());
    EXPECT_FALSE(cells.canMark());
    // Where canMark is false, a marking call has to report failure instead of dropping the mark
    // silently.
    EXPECT_FALSE(cells.setRowFill(5, 4));
    EXPECT_TRUE(cells.notice().contains(QStringLiteral("LibreOffice"))) << cells.notice().toStdString();
}

TEST_F(SpreadsheetTest, AnXlsMadeByTheOfficeProgramKeepsPicturesSizesAndTakesMarks)
{
    // The .xls is made by LibreOffice from an .xlsx of openpyxl with three pictures.
    const QString source = make(QStringLiteral("pictures"), QStringLiteral("source.xlsx"));
    OfficeConverter office(OfficeAndCellReader());
    QString error;
    const QString made =
        office.convert(source, QStringLiteral("xls:MS Excel 97"), QStringLiteral("xls"), &error);
    ASSERT_FALSE(made.isEmpty()) << error.toStdString();
    // The copy has a Chinese name, so reading, saving and converting it also test paths outside
    // ASCII.
    const QString file = path(QStringLiteral("款式.xls"));
    ASSERT_TRUE(QFile::copy(made, file));

    // The .xlsx read directly is the yardstick for the same content read from the .xls.
    Spreadsheet direct;
    ASSERT_TRUE(direct.open(source));
    Spreadsheet book(OfficeAndCellReader());
    ASSERT_TRUE(book.open(file)) << book.errorText().toStdString();
    // With the office program present there is nothing to warn about, unlike the cells-only
    // reading in the previous test.
    EXPECT_TRUE(book.notice().isEmpty());
    const QList<SpreadsheetPicture> pictures = book.pictures();
    ASSERT_EQ(pictures.size(), direct.pictures().size());
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        // The measures have been through a change of format, so they are compared within a
        // tolerance: 1.5 for positions and column widths, 0.5 for row heights.
        EXPECT_NEAR(pictures[i].top, direct.pictures()[i].top, 1.5) << i;
        EXPECT_NEAR(pictures[i].left, direct.pictures()[i].left, 1.5) << i;
        EXPECT_FALSE(pictures[i].bytes.isEmpty()) << i;
    }
    for (int row : {1, 3, 5})
        EXPECT_NEAR(book.rowHeight(row), direct.rowHeight(row), 0.5) << "row " << row;
    for (int column : {1, 2, 3})
        EXPECT_NEAR(book.columnWidth(column), direct.columnWidth(column), 1.5) << "column " << column;

    const QString skipped = QString::fromUtf16(u"数据重复跳过行！");
    ASSERT_TRUE(book.canMark());
    // The colour number holds red in its lowest byte and blue in its third: 16711680 is 255 ×
    // 65536, pure blue, which openpyxl reports below as FF0000FF (alpha, red, green, blue).
    EXPECT_TRUE(book.setRowFontColor(5, 16711680));
    EXPECT_TRUE(book.addComment(5, 1, skipped));
    // Row 30 is marked as a whole row, so the script reports it under "row30" and not under a
    // cell.
    EXPECT_TRUE(book.setRowFill(30, 4));
    ASSERT_TRUE(book.save()) << book.errorText().toStdString();
    // save writes back to the opened path and must keep its format; these eight bytes open the
    // compound file that an .xls is stored in.
    EXPECT_TRUE(fileBytes(file).startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1"))) << "still an .xls";

    // Converted once more, openpyxl finds the marks.
    const QString again = office.convert(file, QStringLiteral("xlsx"), QStringLiteral("xlsx"), &error);
    ASSERT_FALSE(again.isEmpty()) << error.toStdString();
    const QJsonObject marks = MarksOf(again);
    EXPECT_EQ(marks[QStringLiteral("fonts")].toObject()[QStringLiteral("Pictures!A5")].toString(),
              QStringLiteral("FF0000FF"));
    EXPECT_EQ(marks[QStringLiteral("comments")].toObject()[QStringLiteral("Pictures!A5")].toString(),
              skipped);
    // Colour index 4 is bright green, also after the office program made a colour of its own of it.
    EXPECT_EQ(marks[QStringLiteral("fills")].toObject()[QStringLiteral("Pictures!row30")].toString(),
              QStringLiteral("00FF00"));
    // Marking and saving must not lose the pictures.
    EXPECT_EQ(marks[QStringLiteral("images")].toObject()[QStringLiteral("Pictures")].toInt(), 3);
}

TEST_F(SpreadsheetTest, XlsReadersThatCrashHangOrFloodAreRefusedWithAMessage)
{
    // The stand-in fails as its environment says, in place of the cell reader or of the office
    // program (after the real cell reader has read the workbook).
    const QString workbook = make(QStringLiteral("cells-xls"), QStringLiteral("real.xls"));
    // Each fault is paired with a piece of the message it must lead to: an abnormal exit for the
    // first five, "not finished after so many seconds" for the hang, and "damaged" for junk
    // output.
    const struct
    {
        const char *fault;
        const char *reason;
    } faults[] = {{"segv", "异常退出"},  {"abort", "异常退出"},  {"stack", "异常退出"}, {"hog", "异常退出"},
                  {"flood", "异常退出"}, {"hang", "秒仍未完成"}, {"junk", "已损坏"}};
    for (const bool asOffice : {false, true}) {
        XlsReaders readers = CellReader();
        (asOffice ? readers.officeProgram : readers.cellsProgram) = QStringLiteral(XLS_READER_STAND_IN);
        // 256 MiB of memory and 4 MiB of output, low enough for a runaway reader to meet them
        // quickly.
        readers.limits.memoryBytes = qint64(256) * 1024 * 1024;
        readers.limits.outputBytes = qint64(4) * 1024 * 1024;
        for (const auto &fault : faults) {
            SCOPED_TRACE(std::string(asOffice ? "office " : "cells ") + fault.fault);
            // Child processes inherit the environment, so the fault has to be set before open
            // starts the reader.
            qputenv("QELVO_STAND_IN_FAULT", fault.fault);
            // Only the hanging reader meets the time limit; the others end on their own fault
            // long before a loaded machine could make them meet it.
            const bool hangs = std::string(fault.fault) == "hang";
            readers.limits.seconds = hangs ? 1 : 60;
            QElapsedTimer clock;
            clock.start();
            Spreadsheet book(readers);
            EXPECT_FALSE(book.open(workbook));
            if (hangs) {
                // With a limit of 1 second this leaves 1.5 seconds for starting and stopping
                // processes, and in the office round for the real cell reader's run too.
                EXPECT_LT(clock.elapsed(), 2500);
            }
            EXPECT_TRUE(book.errorText().contains(QString::fromUtf8(fault.reason)))
                << book.errorText().toStdString();
            // A refused workbook leaves no sheets behind, not even those the cell reader had
            // already delivered in the office round.
            EXPECT_EQ(book.sheetCount(), 0);
        }
    }
    // Otherwise readers started by later tests would inherit the last fault.
    qunsetenv("QELVO_STAND_IN_FAULT");
}

TEST_F(SpreadsheetTest, ARowWithoutElementMarkedBeforeAMarkedRowKeepsTheSheetWhole)
{
    // Rows 1 and 5 have elements; row 3 gets one before row 5, whose own tag changes too.
    const QString file = path(QStringLiteral("gaps.xlsx"));
    // The JSON holds one array per row; the three empty ones become rows without an element.
    ASSERT_TRUE(
        RunWorkbookScript({QStringLiteral("rows"), file, QStringLiteral(R"([["a"], [], [], [], ["e"]])")}));
    {
        // The inner scope destroys the workbook before the saved file is read again.
        Spreadsheet book;
        ASSERT_TRUE(book.open(file));
        EXPECT_TRUE(book.setRowFill(3, 4));
        // 255 sets only the lowest byte, which is red, hence FFFF0000 below.
        EXPECT_TRUE(book.setRowFontColor(5, 255));
        ASSERT_TRUE(book.save()) << book.errorText().toStdString();
    }
    const QJsonObject after = MarksOf(file);
    EXPECT_EQ(after[QStringLiteral("fills")].toObject()[QStringLiteral("Sheet!row3")].toString(),
              QStringLiteral("00FF00"))
        << "colour index 4 is bright green";
    EXPECT_EQ(after[QStringLiteral("fonts")].toObject()[QStringLiteral("Sheet!row5")].toString(),
              QStringLiteral("FFFF0000"));
    // The new row 3 goes in ahead of row 5 in the XML; reading "e" back shows that the sheet still
    // parses and that row 5 kept its place and content.
    EXPECT_EQ(FirstSheetCell(file, 5, 1), QStringLiteral("e"));
}

TEST_F(SpreadsheetTest, AFailedSaveKeepsTheOldFile)
{
    // No styles part: the marks cannot be written, and nothing is.
    const QString file = path(QStringLiteral("nostyles.xlsx"));
    ASSERT_TRUE(WriteZip(
        file,
        OneSheetPackage(
            R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>x</t></is></c></row></sheetData></worksheet>)")));
    // Taken before anything is marked, to compare byte for byte after the failed save.
    const QByteArray stored = fileBytes(file);
    Spreadsheet book;
    ASSERT_TRUE(book.open(file));
    book.setRowFontColor(1, 255);
    // The failure is checked at save, where the marks would have to be written.
    EXPECT_FALSE(book.save());
    EXPECT_FALSE(book.errorText().isEmpty());
    EXPECT_EQ(fileBytes(file), stored);
    // Hidden files are counted too, so a temporary copy left by the failed save would make this 2.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(SpreadsheetTest, ColumnWidthsAreKeptAsRangesAndTheLastOneHolds)
{
    // Ten thousand ranges over every column: read as runs, not as 16,384 widths each.
    QByteArray columns;
    // Expanded column by column this would be 10,000 × 16,384 = 163,840,000 widths. The last range
    // has i = 9999, and 9999 % 3 is 0, so its width of 8 holds for all columns.
    for (int i = 0; i < 10000; ++i)
        columns +=
            R"(<col min="1" max="16384" width=")" + QByteArray::number(8 + i % 3) + R"(" customWidth="1"/>)";
    // Comes after the wide ranges and so wins for column 3 alone.
    columns += R"(<col min="3" max="3" width="20" customWidth="1"/>)";
    const QString file = path(QStringLiteral("columns.xlsx"));
    ASSERT_TRUE(WriteZip(
        file,
        OneSheetPackage(
            R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><cols>)" +
            columns +
            R"(</cols><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>a</t></is></c></row></sheetData></worksheet>)")));
    Spreadsheet book;
    ASSERT_TRUE(book.open(file)) << book.errorText().toStdString();
    ASSERT_TRUE(book.activate(1));
    // Columns 1, 2, 4 and 16384 share the last wide range, so their widths agree; only column 3
    // stands out.
    EXPECT_EQ(book.columnWidth(1), book.columnWidth(16384));
    EXPECT_EQ(book.columnWidth(2), book.columnWidth(4));
    EXPECT_GT(book.columnWidth(3), book.columnWidth(4));
}

// The process runs in a zone with daylight saving for the test's length.
class BerlinTime
{
public:
    // qgetenv gives the same empty array for an unset and an empty variable, so m_had records
    // which it was. Both are read before the body overwrites TZ.
    BerlinTime() : m_zone(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", "Europe/Berlin");
        // Makes the C library read TZ again; changing the variable alone may leave the old zone in
        // use.
        tzset();
    }
    ~BerlinTime()
    {
        // Runs also when an ASSERT leaves the test early, so the zone does not carry over to later
        // tests.
        if (m_had)
            qputenv("TZ", m_zone);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_zone;
    bool m_had;
};

TEST_F(SpreadsheetTest, DatesReadAsTheWallClockTimeTheyNameAcrossADaylightSavingChange)
{
    // Going through local time would shift some of these moments: on 2024-03-31 Berlin's clocks
    // jump from 02:00 to 03:00, so 02:30 does not exist, and on 2024-10-27 the time 02:30:15 comes
    // twice.
    const BerlinTime zone;
    // Winter, the hour the clocks skip in spring, summer, and the hour they repeat in autumn.
    const QStringList moments{QStringLiteral("2024-03-30T12:00:00"), QStringLiteral("2024-03-31T02:30:00"),
                              QStringLiteral("2024-06-01T00:00:00"), QStringLiteral("2024-10-27T02:30:15")};
    const QStringList expected{QStringLiteral("2024-03-30 12:00:00"), QStringLiteral("2024-03-31 02:30:00"),
                               QStringLiteral("2024-06-01"), QStringLiteral("2024-10-27 02:30:15")};
    const QString spec = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(moments)).toJson());
    // The same moments are written in two forms, and both must read as the same text.
    for (const char *form : {"serial", "iso"}) {
        SCOPED_TRACE(form);
        const QString file = path(QStringLiteral("dates-%1.xlsx").arg(QLatin1String(form)));
        ASSERT_TRUE(RunWorkbookScript({QStringLiteral("dates"), file, spec, QLatin1String(form)}));
        Spreadsheet book;
        ASSERT_TRUE(book.open(file)) << book.errorText().toStdString();
        ASSERT_TRUE(book.activate(1));
        // Columns count from 1, the list from 0.
        for (int column = 1; column <= int(expected.size()); ++column) {
            QString text;
            EXPECT_TRUE(book.cell(1, column, text));
            EXPECT_EQ(text, expected.at(column - 1)) << "column " << column;
        }
    }
    // ISO date cells of other writers: an offset leaves the time as written, fractions of a
    // second go, a text that is no date stays.
    const struct
    {
        // 2024-02-30 has the shape of a date, but February 2024 had 29 days, so it stays as plain
        // text. A midnight time is dropped even when written without seconds.
        const char *value;
        const char *text;
    } cells[] = {{"2024-03-31T02:30:00Z", "2024-03-31 02:30:00"},
                 {"2024-06-01T12:00:00+02:00", "2024-06-01 12:00:00"},
                 {"2024-10-27T02:30:15.250", "2024-10-27 02:30:15"},
                 {"2024-06-01T00:00", "2024-06-01"},
                 {"2024-02-30", "2024-02-30"},
                 {"soon", "soon"}};
    // Neither the row nor its cells carry a reference, so their order alone places them: the first
    // entry is column 1.
    QByteArray row = "<row>";
    for (const auto &c : cells)
        row += QByteArray(R"(<c t="d"><v>)") + c.value + "</v></c>";
    const QString file = path(QStringLiteral("iso-dates.xlsx"));
    ASSERT_TRUE(WriteZip(
        file,
        OneSheetPackage(
            R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
            row + "</row></sheetData></worksheet>")));
    for (int column = 1; column <= int(std::size(cells)); ++column)
        EXPECT_EQ(FirstSheetCell(file, 1, column), QString::fromLatin1(cells[column - 1].text))
            << cells[column - 1].value;
}

TEST_F(SpreadsheetTest, AWorkbookPastTheCellBudgetIsRefusedWithAMessage)
{
    // A few MB of short cells would take hundreds of MB once read: one filled cell too many.
    const int perRow = 1000;
    // The division rounds down, so the extra row takes the count between 1 and 1000 cells past the
    // budget, whatever the budget is.
    const int rows = int(XlsxWorkbook::kCellBudget / perRow) + 1;
    QByteArray row = "<row>";
    for (int i = 0; i < perRow; ++i)
        row += "<c><v>1</v></c>";
    row += "</row>";
    // The refusal comes before any cell is read: a bad reference in the first row, which the
    // reading of the cells would refuse, is never reached.
    const struct
    {
        const char *name;
        QByteArray first;
    } cases[] = {{"cells-past-budget.xlsx", ""},
                 {"bad-first-cell.xlsx", R"(<row r="1"><c r="ZZZZZ1"><v>1</v></c></row>)"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray sheet =
            R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
            c.first;
        // Room for all rows plus the surrounding tags, so the large buffer is not reallocated as
        // it grows.
        sheet.reserve(row.size() * rows + 200);
        for (int i = 0; i < rows; ++i)
            sheet += row;
        sheet += "</sheetData></worksheet>";
        const QString file = path(QString::fromLatin1(c.name));
        ASSERT_TRUE(WriteZip(file, OneSheetPackage(sheet)));
        Spreadsheet book;
        EXPECT_FALSE(book.open(file));
        // Comparing the whole message shows that the second workbook is refused for its size too,
        // and not for its bad reference.
        EXPECT_EQ(book.errorText(),
                  QStringLiteral("工作簿的非空单元格超过 %1 个，未读取").arg(XlsxWorkbook::kCellBudget));
        EXPECT_EQ(book.sheetCount(), 0);
    }
    // Empty cells take no room and do not count, whatever their attributes hold.
    QByteArray emptyRow = "<row>";
    // Each piece holds two cells, so a row has 1000 again and the sheet more cells than the
    // budget. The forms differ in quotes, attributes and the space before the slash, none of which
    // may make a cell count as filled.
    for (int i = 0; i < perRow / 2; ++i)
        emptyRow += R"(<c s="1"/><c s='1' t="n" />)";
    emptyRow += "</row>";
    const QString file = path(QStringLiteral("empty-cells.xlsx"));
    ASSERT_TRUE(WriteZip(
        file,
        OneSheetPackage(
            R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
            R"(<row><c t="inlineStr"><is><t>kept</t></is></c></row>)" +
            emptyRow.repeated(rows) + "</sheetData></worksheet>")));
    // The one filled cell comes before the empty rows and must still be read.
    EXPECT_EQ(FirstSheetCell(file, 1, 1), QStringLiteral("kept"));
}

TEST_F(SpreadsheetTest, DamagedAndHostileFilesAreErrors)
{
    // The entities expand to 10 × 10 × 10 = 1000 characters, so size alone would not explain the
    // refusal.
    const QByteArray laughs =
        R"(<?xml version="1.0"?><!DOCTYPE w [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">]><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>&c;</t></is></c></row></sheetData></worksheet>)";
    // The sheet format ends at row 1,048,576.
    const QByteArray farRow =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="99999999"><c r="A99999999"><v>1</v></c></row></sheetData></worksheet>)";
    // The last column of the format is XFD, so a five-letter column lies far outside it.
    const QByteArray badReference =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="ZZZZZ1"><v>1</v></c></row></sheetData></worksheet>)";
    // Neither the cell nor the worksheet element is closed, so the XML is not well formed.
    const QByteArray broken =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1"><v>1</v></row></sheetData>)";
    const struct
    {
        const char *name;
        // no-workbook.xlsx is a proper zip archive without any workbook part. The large entry
        // holds 65 << 20 = 68,157,440 spaces, which deflate to a small file.
        QList<std::pair<QByteArray, QByteArray>> entries;
    } packages[] = {{"entities.xlsx", OneSheetPackage(laughs)},
                    {"far-row.xlsx", OneSheetPackage(farRow)},
                    {"bad-reference.xlsx", OneSheetPackage(badReference)},
                    {"broken.xlsx", OneSheetPackage(broken)},
                    {"no-workbook.xlsx", {{"a.txt", "a"}}},
                    {"bomb.xlsx", {{"xl/worksheets/sheet1.xml", QByteArray(65 << 20, ' ')}}}};
    for (const auto &p : packages) {
        SCOPED_TRACE(p.name);
        const QString file = path(QString::fromLatin1(p.name));
        ASSERT_TRUE(WriteZip(file, p.entries));
        Spreadsheet book;
        EXPECT_FALSE(book.open(file));
        // A Chinese message shows that the failure is reported in the program's own words and not
        // in a library's English.
        EXPECT_TRUE(IsChinese(book.errorText())) << book.errorText().toStdString();
        EXPECT_EQ(book.sheetCount(), 0);
    }
    // An entry name with a NUL (patched into both of the archive's headers) cannot be written
    // back by a marked copy: the workbook is refused rather than marked without that entry.
    {
        const QString file = path(QStringLiteral("nul-name.xlsx"));
        QList<std::pair<QByteArray, QByteArray>> entries = OneSheetPackage(
            R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData/></worksheet>)");
        // The # holds the place of the NUL, since minizip takes the name as a C string that would
        // end there.
        entries.append(std::pair<QByteArray, QByteArray>("xl/media/a#b.png", "x"));
        ASSERT_TRUE(WriteZip(file, entries));
        QByteArray zipped = fileBytes(file);
        // Exactly two hits, the local header and the central directory, so the replacement touches
        // nothing else.
        ASSERT_EQ(zipped.count("a#b"), 2);
        // The explicit length of 3 keeps the bytes after the NUL. Old and new names are equally
        // long, so the archive's offsets and name lengths still hold, and the checksum covers an
        // entry's data, not its name.
        zipped.replace("a#b", QByteArray("a\0b", 3));
        ASSERT_TRUE(writeFileBytes(file, zipped));
        Spreadsheet book;
        EXPECT_FALSE(book.open(file));
        EXPECT_TRUE(book.errorText().contains(QStringLiteral("NUL"))) << book.errorText().toStdString();
        EXPECT_TRUE(IsChinese(book.errorText())) << book.errorText().toStdString();
    }
    const QString cells = make(QStringLiteral("cells-xlsx"), QStringLiteral("cells.xlsx"));
    const QByteArray bytes = fileBytes(cells);
    const struct
    {
        const char *name;
        // Half an .xlsx lacks the zip directory, which stands at the end of the archive; the .xls
        // is cut after 3000 bytes.
        QByteArray bytes;
    } files[] = {
        {"garbage.xls", QByteArray(4096, 'x')},
        {"empty.xlsx", QByteArray()},
        {"cut.xlsx", bytes.left(bytes.size() / 2)},
        {"cut.xls", fileBytes(make(QStringLiteral("cells-xls"), QStringLiteral("whole.xls"))).left(3000)}};
    for (const auto &f : files) {
        SCOPED_TRACE(f.name);
        const QString file = path(QString::fromLatin1(f.name));
        ASSERT_TRUE(writeFileBytes(file, f.bytes));
        // The cell reader is supplied for the .xls cases, so that their refusal comes from the
        // content and not from a missing reader.
        Spreadsheet book(CellReader());
        EXPECT_FALSE(book.open(file));
        EXPECT_TRUE(IsChinese(book.errorText())) << book.errorText().toStdString();
    }
    Spreadsheet missing;
    EXPECT_FALSE(missing.open(path(QStringLiteral("missing.xlsx"))));
}

} // namespace
