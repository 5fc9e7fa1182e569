/*
 * Looks up both helper programs on each call; one that is missing or cannot be run leaves its path
 * empty.
 */
#include "XlsReaders.h"

#include "AppPaths.h"

#include <QFileInfo>
#include <QStandardPaths>

XlsReaders XlsReaders::standard()
{
    XlsReaders readers;
    readers.officeProgram = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString cells = AppPaths::inProgramFolder(QStringLiteral("qelvo-xls-cells"));
    if (QFileInfo(cells).isExecutable())
        readers.cellsProgram = cells;
    return readers;
}
