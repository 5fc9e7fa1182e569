#pragma once

#include <QList>
#include <QStringList>
#include <QVariantMap>

// A size chart's stored rows (JqMeasure: one per measurement, size and washing side) and
// its lines (one per measurement, the sizes side by side under the line layout's names:
// "1" to "50" the values, "cB" / "cA" + i before and after washing, "tRecDate" + i the
// measuring date, "cAdd" + i the increment). The editor and the size-chart window share
// these conversions.
namespace SizeChartLines {

constexpr int MaxSizes = 50;

// The columns a line shares with each of its rows.
const QStringList &LineFields();
// The columns of one row per line and size that the build reads.
const QStringList &ValueFields();

// The lines of one side: lineRows are the distinct line values in stored order; each line
// finds its rows in valueRows by its stored number, measure code and position, and takes
// each row's values at the first size (compared without case) of that name. The lines are
// then numbered 1, 2, ... Rows of sizes not in the list are left out.
QList<QVariantMap> BuildLines(const QStringList &sizes, const QList<QVariantMap> &lineRows,
                              const QList<QVariantMap> &valueRows);
// One row per line and size for the insert, in line and size order (column names of
// JqMeasure); a measuring date is read as yyyy-MM-dd (an empty or unreadable one is
// NULL), and after-washing rows carry
// bBeforeOrAfter 1.
QList<QVariantMap> RowsOfLines(const QList<QVariantMap> &lines, const QStringList &sizes,
                               const QString &sheetKey, const QString &branchCode, bool afterWashing);
// Renumbers the lines 1, 2, ... in their order.
void Renumber(QList<QVariantMap> &lines);

} // namespace SizeChartLines
