/*
 * Finds the cell position of each worksheet picture by comparing its corner with the accumulated
 * row heights and column widths, and returns the pictures in column order. ExtractPictures gathers
 * all tops and lefts first, so that countsBefore walks the rows once and the columns once for the
 * whole sheet. The results are matched back to the pictures by index.
 */
#include "SpreadsheetPictures.h"

#include "ClientDataSet.h"

#include "platform/Spreadsheet.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxRows = 65536;
constexpr int kMaxColumns = 256;

// How many rows (or columns) lie above (or left of) each place, by the running whole-number
// sum of their sizes: one pass over the places in order, so many pictures cost no more than
// the rows they reach.
template <typename Size> QList<int> countsBefore(const QList<double> &places, int limit, Size size)
{
    // Indexes are sorted instead of the places, so the counts can be returned in the caller's
    // order.
    QList<qsizetype> order(places.size());
    for (qsizetype i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return places[a] < places[b]; });
    QList<int> counts(places.size());
    double total = 0;
    int count = 0;
    for (const qsizetype index : order) {
        const double edge = std::lround(places[index]);
        // Sizes are asked for from 1 on. With rows 20 high, a top of 45 passes totals 20, 40 and
        // 60 and gives 3; a top of 40 gives 2 and a top of 0 gives 0. Total and count carry over
        // to the next place, which works only because the places ascend. A place past the end
        // stops at the limit.
        while (count < limit && total < edge) {
            total = std::lround(total + size(count + 1));
            ++count;
        }
        counts[index] = count;
    }
    return counts;
}

} // namespace

int PictureCount(const Spreadsheet &book)
{
    return int(book.pictures().size());
}

QList<SpreadsheetPictureRow> ExtractPictures(const Spreadsheet &book)
{
    const QList<SpreadsheetPicture> pictures = book.pictures();
    QList<double> tops;
    QList<double> lefts;
    for (const SpreadsheetPicture &picture : pictures) {
        tops << picture.top;
        lefts << picture.left;
    }
    const QList<int> rowsBefore = countsBefore(tops, kMaxRows, [&](int r) { return book.rowHeight(r); });
    const QList<int> columnsBefore =
        countsBefore(lefts, kMaxColumns, [&](int c) { return book.columnWidth(c); });
    QList<SpreadsheetPictureRow> rows;
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        SpreadsheetPictureRow row;
        row.picture = pictures.at(i);
        row.iRow = rowsBefore.at(i);
        row.iColumn = columnsBefore.at(i);
        rows << row;
    }
    // Sorted only after the positions are filled in, since those are matched by index.
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const SpreadsheetPictureRow &a, const SpreadsheetPictureRow &b) { return a.iColumn < b.iColumn; });
    return rows;
}

bool CopyBlobField(const QByteArray &source, ClientDataSet &target, const QString &targetField)
{
    return target.setFieldValue(targetField, source);
}
