#pragma once

#include "PreparedReport.h"

#include <QList>
#include <QString>

// A prepared report as an .xlsx workbook of one worksheet: the pages one below the other, a
// page break between them; every edge of a text becomes a column or row border, so each text
// lies in its own cell, merged where it covers several, with its font, alignment and frame;
// columns and rows take the widths and heights between the edges; pictures sit where they
// printed; check boxes are "√" or empty cells. Written through a temporary file renamed into
// place.
namespace PreparedWorkbook {

// False, with the reason, when the file cannot be written or the report does not fit a sheet.
bool write(const QList<PreparedPage> &pages, const QString &path, QString *error);

} // namespace PreparedWorkbook
