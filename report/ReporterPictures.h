#pragma once

#include <QString>

// The report program's picture resources ("Login"; the waiting window's "LOADING"), written to
// "TempFolder/Pic/Tallyprint/" of the program folder; the path, or an empty text.
QString ExtractReporterPicture(const QString &name, const QString &programFolder);
