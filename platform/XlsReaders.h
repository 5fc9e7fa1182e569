#pragma once

#include "LimitedProcess.h"

#include <QString>

// The programs that read .xls workbooks outside the client's process: LibreOffice's headless
// converter, which turns an .xls into an .xlsx (and a marked .xlsx back into an .xls), and,
// where it is missing, qelvo-xls-cells, which gives the cell texts only. Both run with the
// limits given; an empty program is one that is not there.
struct XlsReaders
{
    QString officeProgram;
    QString cellsProgram;
    LimitedProcess::Limits limits{60, qint64(1536) * 1024 * 1024, qint64(256) * 1024 * 1024};

    // "soffice" found on the search path, and qelvo-xls-cells in the program folder.
    static XlsReaders standard();
};
