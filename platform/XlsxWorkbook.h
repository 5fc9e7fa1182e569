#pragma once

#include "SpreadsheetSheet.h"

#include <QList>
#include <QString>
#include <QStringList>

class ZipEntries;

// Reads the worksheets of an .xlsx package: cell texts as the imports see them, row heights,
// column widths and the pictures of each sheet's drawing.
class XlsxWorkbook
{
public:
    // The filled cells one workbook may hold over all its sheets; past it the read is refused
    // (each takes memory far beyond its bytes in the file).
    static constexpr qsizetype kCellBudget = 1000000;

    bool read(const ZipEntries &package, QString *error);

    QList<SpreadsheetSheet> sheets;
    // The part of each sheet, in the order of `sheets`.
    QStringList sheetParts;
    // The sheet the workbook was saved with in front (from 0).
    int activeSheet = 0;
};
