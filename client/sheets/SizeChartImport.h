#pragma once

#include <QList>
#include <QStringList>
#include <QVariantMap>

class Spreadsheet;

// What a worksheet gave for a size chart: its lines, or the reason it is refused (then no line).
struct SizeChartReading
{
    QList<QVariantMap> lines;
    QString refusal;
};

// The measurement lines of a size chart as a worksheet lays them out. Row 1 holds the column
// captions: columns 1–7 the line's category, measure code, positions (Chinese, English),
// requirement, unit and tolerance, found by their captions in any order among them; from
// column 8 one column a size position, in the order of `sizes` (at most 25, captions not
// compared). A header that is not that layout is refused with a text naming the columns it
// needs. Rows from 2 to the last used row whose first seven cells are all blank are skipped;
// texts are kept as read. A cell a chart cannot hold (a size value that is not a measure, a
// tolerance larger than the line's measure) refuses the sheet with the cells named. Each line
// gets a new key and the number after `lastNumber`.
SizeChartReading ReadChartLines(Spreadsheet &book, const QStringList &sizes, int lastNumber, bool inchMode);
