#pragma once

#include <QString>

// Copies the template sheet sourceMID under a new key with the given numbers, sizes (joined
// with "|"), maker and style data: the sheet row with its audit and planning state cleared,
// one size row per size, its pictures and attachments, and its child rows through the
// stored procedures updateData and setcol. Everything runs in one transaction on the main
// connection. The new key, or the empty text when the copy is not there afterwards.
QString CopyTemplateSheet(const QString &sourceMID, const QString &sheetNo, const QString &companyStyleNo,
                          const QString &standardSize, const QString &sizes, const QString &maker,
                          const QString &styleSeries, const QString &styleType);
