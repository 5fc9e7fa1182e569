// The parts of an .xlsx package: the first byte chooses the part (worksheet, styles, shared
// strings, drawing, workbook, relationships of the drawing) that the rest of the input
// replaces in a whole package with one picture, read in memory; whatever is read keeps to the
// sheet's limits and its pictures to the bytes the package holds.
#include "FuzzTarget.h"
#include "XlsxWorkbook.h"
#include "ZipEntries.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A broken rule ends the process, which the fuzzer reports together with the input.
void Require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "workbook_parts_fuzz: %s\n", what);
        std::abort();
    }
}

// The position in this list is the first byte of an input, and Package() picks its names by the
// same index. A new order would change what saved inputs mean and would put the XML below under
// the wrong names; new parts belong at the end.
const char *const Parts[] = {"xl/worksheets/sheet1.xml", "xl/styles.xml",
                             "xl/sharedStrings.xml",     "xl/drawings/drawing1.xml",
                             "xl/workbook.xml",          "xl/drawings/_rels/drawing1.xml.rels"};
// Taken from the list, so the choice by remainder and the seeds follow when a part is added.
constexpr int PartCount = int(std::size(Parts));

// The one image put into the package; its size is also the limit for the pictures read back.
const QByteArray Png = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC");

// Builds a whole, valid package in memory. The relationships lead from the root to the workbook,
// to the sheet, to its drawing and to the image; rId1 occurs in each file because an id counts
// only within its own part. Cell A1 takes shared string 0, "a", and B1 takes cell format 1, a
// date. The anchor counts from 0, so the picture runs from cell B2 to D5.
ZipEntries Package()
{
    ZipEntries package;
    package.setValue(
        QStringLiteral("_rels/.rels"),
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)");
    package.setValue(
        QString::fromLatin1(Parts[4]),
        R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>)");
    package.setValue(
        QStringLiteral("xl/_rels/workbook.xml.rels"),
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)");
    package.setValue(
        QString::fromLatin1(Parts[0]),
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheetFormatPr defaultRowHeight="15"/><cols><col min="1" max="3" width="12"/></cols><sheetData><row r="1" ht="20"><c r="A1" t="s"><v>0</v></c><c r="B1" s="1"><v>45358</v></c></row></sheetData><drawing r:id="rId1"/></worksheet>)");
    package.setValue(
        QStringLiteral("xl/worksheets/_rels/sheet1.xml.rels"),
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing" Target="../drawings/drawing1.xml"/></Relationships>)");
    package.setValue(
        QString::fromLatin1(Parts[1]),
        R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><numFmts count="1"><numFmt numFmtId="164" formatCode="yyyy-mm-dd"/></numFmts><cellXfs count="2"><xf numFmtId="0"/><xf numFmtId="164"/></cellXfs></styleSheet>)");
    package.setValue(
        QString::fromLatin1(Parts[2]),
        R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>a</t></si><si><r><t>b</t></r><r><t>c</t></r></si></sst>)");
    package.setValue(
        QString::fromLatin1(Parts[3]),
        R"(<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><xdr:twoCellAnchor><xdr:from><xdr:col>1</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>1</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>3</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>4</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to><xdr:pic><xdr:blipFill><a:blip r:embed="rId1"/></xdr:blipFill></xdr:pic><xdr:clientData/></xdr:twoCellAnchor></xdr:wsDr>)");
    package.setValue(
        QString::fromLatin1(Parts[5]),
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="../media/image1.png"/></Relationships>)");
    package.setValue(QStringLiteral("xl/media/image1.png"), Png);
    return package;
}

} // namespace

// Gives one seed for each part: its index as the first byte, then its valid text. Seed 3 is byte 3
// and the drawing, which the target puts back in its place, so each seed rebuilds the whole
// package.
QList<QByteArray> FuzzSeeds()
{
    const ZipEntries package = Package();
    QList<QByteArray> seeds;
    for (int part = 0; part < PartCount; ++part)
        seeds << char(part) + package.value(QString::fromLatin1(Parts[part]));
    return seeds;
}

// Replaces one part and leaves the others valid, so that a mutation gets past the outer layers and
// reaches the parser of that part. No file or zip archive is involved.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Without a first byte there is no part to choose, and size - 1 below would wrap around.
    if (size == 0)
        return 0;
    // Built anew for each input, so a replaced part does not carry over to the next. The remainder
    // makes any first byte valid: 8 % 6 is 2, the shared strings. An input of one byte gives an
    // empty part.
    ZipEntries package = Package();
    package.setValue(QString::fromLatin1(Parts[data[0] % PartCount]),
                     QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    XlsxWorkbook workbook;
    QString error;
    // Damaged parts may be refused, but the caller then needs a text to show.
    if (!workbook.read(package, &error)) {
        Require(!error.isEmpty(), "a refusal without a reason");
        return 0;
    }
    // Each sheet is checked, as a replaced workbook part can list several or none. The two calls
    // at the end of the loop ask for the edges just past the last row and column; their results
    // are dropped, since only a crash or a bad read matters there.
    for (const SpreadsheetSheet &sheet : workbook.sheets) {
        // Cell references come from the input and can name any row or column, so the reader has to
        // keep the used range within these limits itself.
        Require(sheet.lastRow <= SpreadsheetSheet::kMaxRows &&
                    sheet.lastColumn <= SpreadsheetSheet::kMaxColumns,
                "a used range past the sheet's limits");
        // Several anchors may show the same image, so the size of each picture is checked, not
        // their number.
        for (const SpreadsheetPicture &picture : sheet.pictures)
            Require(picture.bytes.size() <= Png.size(), "a picture that the package does not hold");
        (void)sheet.rowTop(sheet.lastRow + 1);
        (void)sheet.columnLeft(sheet.lastColumn + 1);
    }
    return 0;
}
