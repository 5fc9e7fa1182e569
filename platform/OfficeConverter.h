#pragma once

#include "XlsReaders.h"

#include <QString>
#include <QTemporaryDir>

// Converts workbooks with LibreOffice's headless program, one run a file, in a profile folder
// of its own that lives as long as the converter (so the runs of one import share it). The
// file is copied into a work folder first, so the program never sees the user's name or
// writes beside the original.
class OfficeConverter
{
public:
    explicit OfficeConverter(XlsReaders readers);

    bool isAvailable() const { return !m_readers.officeProgram.isEmpty(); }
    // The converted file (in a folder of the converter) or an empty text, with the reason.
    // `format` is the program's target, "xlsx" or "xls:MS Excel 97".
    QString convert(const QString &source, const QString &format, const QString &suffix, QString *error);

private:
    XlsReaders m_readers;
    QTemporaryDir m_work;
    int m_runs = 0;
};
