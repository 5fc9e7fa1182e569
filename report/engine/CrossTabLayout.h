#pragma once

#include "PreparedReport.h"

#include <QList>
#include <QPointF>
#include <QSizeF>

class ReportData;
namespace ReportModel {
struct Object;
}

// A cross table printed: a header row of the column field's values, a header column of the
// row field's values (each in the order it first appears in the data set) and in every cell
// the sum of the value field over the rows of that pair (a text value that is no number is
// shown as it stands, the last one of the pair). Every cell has the table's cell size and a
// frame; a table without its data set prints its header corner only. Cells that would start
// outside the room given (the printable area) are not made.
namespace CrossTabLayout {

// The height the table needs: one cell row more than it has row values.
double height(const ReportModel::Object &table, const ReportData &data);
QList<PreparedItem> items(const ReportModel::Object &table, const ReportData &data, const QPointF &origin,
                          const QSizeF &room);

} // namespace CrossTabLayout
