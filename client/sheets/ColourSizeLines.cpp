/*
 * Adds up the quantities held in memory and changes the set of lines and size columns. Size
 * columns count from 1 and the lists from 0, hence the column - 1; the sums stop at the last shown
 * size.
 */
#include "ColourSizeLines.h"

int ColourSizeLines::lineTotal(int line) const
{
    int total = 0;
    for (int column = 1; column <= shownSizes(); ++column)
        total += lines.at(line).quantity(column);
    return total;
}

QList<int> ColourSizeLines::sizeTotals() const
{
    QList<int> totals(shownSizes(), 0);
    for (const ColourSizeLine &line : lines)
        for (int column = 1; column <= shownSizes(); ++column)
            totals[column - 1] += line.quantity(column);
    return totals;
}

int ColourSizeLines::sheetTotal() const
{
    int total = 0;
    for (int line = 0; line < lines.size(); ++line)
        total += lineTotal(line);
    return total;
}

ColourSizeLine &ColourSizeLines::appendLine()
{
    ColourSizeLine line;
    line.serialNo = int(lines.size()) + 1;
    lines.append(line);
    return lines.last();
}

void ColourSizeLines::removeLine(int line)
{
    if (line >= 0 && line < lines.size())
        lines.removeAt(line);
}

QStringList ColourSizeLines::colourNumbers() const
{
    QStringList numbers;
    for (const ColourSizeLine &line : lines)
        if (!line.colorNo.isEmpty())
            numbers << line.colorNo;
    return numbers;
}

void ColourSizeLines::pickSizes(const QStringList &picked, bool reset)
{
    const QStringList present = reset ? QStringList() : sizes;
    QStringList next = present;
    for (const QString &size : picked) {
        if (next.size() >= MaxSizes)
            break;
        if (!present.contains(size, Qt::CaseInsensitive))
            next << size;
    }
    // Assigned before kept is worked out, because on a reset shownSizes() must count the new
    // sizes. With S and M shown, adding M and L gives S, M, L and clears columns 3 to 50;
    // resetting to L and XL clears the same columns, and the first two keep their quantities under
    // the new captions.
    sizes = next;
    // Added columns start at 0, columns after the last size are cleared.
    const int kept = reset ? shownSizes() : int(present.size());
    for (ColourSizeLine &line : lines)
        for (int column = kept + 1; column <= MaxSizes; ++column)
            line.quantities[column - 1] = 0;
}
