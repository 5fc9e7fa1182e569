#pragma once

#include "SpreadsheetSheet.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What the .xls cell reader (the program qelvo-xls-cells) writes to its standard output: the
// mark "QELVO-XLS-CELLS", a version and each worksheet's name, used range and cell texts in
// Qt's data stream; or, when the workbook cannot be read, the mark "QELVO-XLS-ERROR" and the
// reason. The client reads it back bounded by the worksheet limits and the bytes it has.
namespace XlsCellsReply {

QByteArray sheets(const QList<SpreadsheetSheet> &sheets);
QByteArray failure(const QString &reason);
// False with the reason (the reader's own, or that the reply is damaged).
bool read(const QByteArray &reply, QList<SpreadsheetSheet> &sheets, QString *error);

} // namespace XlsCellsReply
