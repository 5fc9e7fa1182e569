#pragma once

#include "SpreadsheetSheet.h"

#include <QList>
#include <QString>

// Reads the worksheets of a binary .xls workbook through freexl (only inside qelvo-xls-cells): cell texts and
// names. Row heights, column widths and pictures are not read (every sheet has the default sizes and no
// picture); the first sheet is the active one.
class XlsWorkbook
{
public:
    static constexpr qint64 kCellLimit = qint64(65536) * 256;

    bool read(const QString &path, QString *error);

    QList<SpreadsheetSheet> sheets;
};
