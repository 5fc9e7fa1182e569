#pragma once

#include <QList>
#include <QVariantMap>

class Spreadsheet;

// The measurement lines of a size chart as a worksheet lays them out: from row 2 to the last
// used row, columns 1–7 the line's category, measure code, positions (Chinese, English),
// requirement, unit and tolerance, then one column a size position (only the sheet's first
// `sizeCount`, at most 25). Rows whose first seven cells are all blank are skipped; texts are
// kept as read. Each line gets a new key and the number after `lastNumber`.
QList<QVariantMap> ReadChartLines(Spreadsheet &book, int sizeCount, int lastNumber);
