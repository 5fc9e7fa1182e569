// The .xls path: any bytes behind the compound-document mark opened as an .xls workbook, read by
// the cell reader in its own process. The client side never crashes: the workbook opens with
// its cells in range, or it is refused with a reason.
#include "FuzzTarget.h"
#include "Spreadsheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "xls_fuzz: %s\n", what);
        std::abort();
    }
}

const QByteArray CompoundMark = QByteArray::fromHex("d0cf11e0a1b11ae1");

} // namespace

QList<QByteArray> FuzzSeeds()
{
    QFile seed(QStringLiteral(XLS_SEED_DIR "/cells.xls"));
    Require(seed.open(QIODevice::ReadOnly), "no seed workbook");
    return {seed.readAll(), CompoundMark};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("input.xls"));
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly), "no input file");
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!bytes.startsWith(CompoundMark))
        bytes.prepend(CompoundMark);
    file.write(bytes);
    file.close();
    XlsReaders readers;
    readers.cellsProgram = QStringLiteral(XLS_CELLS_PROGRAM);
    readers.limits.seconds = 10;
    readers.limits.memoryBytes = qint64(512) * 1024 * 1024;
    Spreadsheet book(readers);
    if (!book.open(path)) {
        Require(!book.errorText().isEmpty(), "a refusal without a reason");
        return 0;
    }
    for (int sheet = 1; sheet <= book.sheetCount(); ++sheet) {
        Require(book.activate(sheet), "a listed sheet cannot be activated");
        Require(book.usedRows() <= SpreadsheetSheet::kMaxRows &&
                    book.usedColumns() <= SpreadsheetSheet::kMaxColumns,
                "a used range past the worksheet limits");
    }
    Require(!book.canMark(), "a workbook read for its cells takes marks");
    return 0;
}
