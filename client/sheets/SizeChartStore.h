#pragma once

#include <QList>
#include <QStringList>
#include <QVariantMap>

namespace qelvo::ado {
class Connection;
}

// The stored size chart of a sheet as the editor's size chart and the size-chart window
// read and write it (JqMeasure rows, SizeChartLines lines). Database failures stop the
// user's operation with the error shown.
namespace SizeChartStore {

// The sheet's sizes: those under its SID when there are any, else under its LID, by
// iSerialNo; the chart takes the first 50, the rest go to pastChart.
QStringList SheetSizes(qelvo::ado::Connection &connection, const QString &sheet,
                       QStringList *pastChart = nullptr);
// The lines of one washing side, each with a new MID.
QList<QVariantMap> LoadSide(qelvo::ado::Connection &connection, const QString &sheet,
                            const QStringList &sizes, bool afterWashing);
// The tolerance caption from the style's size unit ("(+/-) " + unit, else "+"); empty when
// the sheet has no style number (the caption then stays).
QString ToleranceCaption(qelvo::ado::Connection &connection, const QString &sheet);
// The side's rows replaced by those of the lines (rows of the sizes in kept stay), within
// the caller's transaction; without increments cAddNum is not written.
void SaveSide(qelvo::ado::Connection &connection, const QString &sheet, const QList<QVariantMap> &lines,
              const QStringList &sizes, bool afterWashing, const QStringList &kept, bool withIncrements);

} // namespace SizeChartStore
