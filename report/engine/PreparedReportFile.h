#pragma once

#include "PreparedReport.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A prepared report kept as a file of its own, so it can be shown and printed again without its
// data: the mark "QELVO-PREPARED", a version, then every page with its items (pictures as PNG)
// and its bands, in Qt's data stream. Read back whole or not at all.
namespace PreparedReportFile {

constexpr quint32 Version = 1;
// A file larger than this is refused before it is read.
constexpr qint64 MaxFileBytes = qint64(256) * 1024 * 1024;

QByteArray write(const QList<PreparedPage> &pages);
// False, the pages left empty, with the reason when the bytes are no prepared report of this
// version.
bool read(const QByteArray &bytes, QList<PreparedPage> &pages, QString *error);

} // namespace PreparedReportFile
