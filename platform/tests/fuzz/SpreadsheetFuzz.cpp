// Workbooks: any bytes opened as a workbook file; one that opens has each sheet's used range
// read (within its limits), its pictures listed, and, for an .xlsx, a row marked and saved.
#include "FuzzTarget.h"
#include "Spreadsheet.h"
#include "ZipEntries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// Aborting is what the fuzzer notices as a failure, and it saves the input that led here.
void Require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "spreadsheet_fuzz: %s\n", what);
        std::abort();
    }
}

// Packs the two given parts with fixed ones into the smallest package the seeds need and returns
// its bytes. The reader finds the sheet by following relationships: the root one names the
// workbook, whose own rId1 names sheet1.xml and rId2 the styles.
QByteArray Workbook(const QByteArray &sheetXml, const QByteArray &stylesXml)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("seed.xlsx"));
    ZipEntries package;
    package.setValue(
        QStringLiteral("_rels/.rels"),
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)");
    package.setValue(
        QStringLiteral("xl/workbook.xml"),
        R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>)");
    package.setValue(
        QStringLiteral("xl/_rels/workbook.xml.rels"),
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)");
    package.setValue(QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml);
    package.setValue(QStringLiteral("xl/styles.xml"), stylesXml);
    package.setValue(
        QStringLiteral("[Content_Types].xml"),
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"></Types>)");
    QString error;
    Require(package.write(path, &error), "a seed cannot be written");
    QFile file(path);
    // The bytes are read before the return, since the folder and the file in it go away with dir.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QList<QByteArray> FuzzSeeds()
{
    // The second cell format, index 1, uses the date format 164, so a cell with s="1" and the
    // value 45358 is the date 2024-03-07.
    const QByteArray styles =
        R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><numFmts count="1"><numFmt numFmtId="164" formatCode="yyyy-mm-dd"/></numFmts><fonts count="1"><font><sz val="11"/></font></fonts><fills count="1"><fill><patternFill patternType="none"/></fill></fills><cellXfs count="2"><xf numFmtId="0" fontId="0" fillId="0"/><xf numFmtId="164" fontId="0" fillId="0"/></cellXfs></styleSheet>)";
    // The first seed has a number, a boolean, a date and an inline string, with row 2 left out, so
    // its used range A1:C3 has gaps. The second has no cells at all.
    return {
        Workbook(
            R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><cols><col min="1" max="3" width="12"/></cols><sheetData><row r="1" ht="20"><c r="A1"><v>70.5</v></c><c r="B1" t="b"><v>1</v></c><c r="C1" s="1"><v>45358</v></c></row><row r="3"><c r="A3" t="inlineStr"><is><t>x</t></is></c></row></sheetData></worksheet>)",
            styles),
        Workbook(
            R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData/></worksheet>)",
            styles)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("input.xlsx"));
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly), "no input file");
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    // Closing writes out what is still buffered; open below reads the file by its path.
    file.close();
    Spreadsheet book{XlsReaders{}};
    // Most mutated inputs are no workbook, and a refusal is a proper answer to them.
    if (!book.open(path))
        return 0;
    // Sheets, rows and columns all count from 1.
    for (int sheet = 1; sheet <= book.sheetCount(); ++sheet) {
        Require(book.activate(sheet), "a listed sheet cannot be activated");
        // Reads at most 200 by 50 cells, so 10,000 a sheet, because a few bytes of input can claim
        // a huge used range.
        const int rows = qMin(book.usedRows(), 200);
        const int columns = qMin(book.usedColumns(), 50);
        QString text;
        // An empty cell inside the range must still succeed, as with row 2 of the first seed.
        for (int row = 1; row <= rows; ++row)
            for (int column = 1; column <= columns; ++column)
                Require(book.cell(row, column, text), "a cell inside the used range is an error");
        // Column 0 lies before the first column and must be refused, even on an empty sheet.
        Require(!book.cell(1, 0, text), "column 0 is no error");
        for (const SpreadsheetPicture &picture : book.pictures())
            Require(picture.bytes.size() <= ZipEntries::kEntryLimit, "a picture passed the size cap");
    }
    if (book.canMark()) {
        // The loop above left the last sheet active; the marks belong on the first.
        book.activate(1);
        // Row 2 may lie outside the used range, or not exist in the file, so marking has to create
        // what is missing.
        book.setRowFontColor(2, 255);
        book.addComment(2, 1, QStringLiteral("note"));
        // Saving may fail without harm, but once it reports success the file must hold up.
        if (book.save()) {
            // A second object reads the file itself, so the comment cannot come from the memory of
            // the first. It calls no activate, so open must leave the first sheet current.
            Spreadsheet marked{XlsReaders{}};
            Require(marked.open(path), "a saved workbook does not open again");
            Require(marked.comment(2, 1) == QStringLiteral("note"), "the saved comment is lost");
        }
    }
    return 0;
}
