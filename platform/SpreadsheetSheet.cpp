#include "SpreadsheetSheet.h"

void SpreadsheetSheet::setCell(int row, int column, const QString &text)
{
    if (text.isEmpty())
        return;
    cells.insert(key(row, column), text);
    lastRow = qMax(lastRow, row);
    lastColumn = qMax(lastColumn, column);
}

double SpreadsheetSheet::rowTop(int row) const
{
    double top = (row - 1) * defaultRowHeight;
    for (auto it = rowHeights.cbegin(); it != rowHeights.cend() && it.key() < row; ++it)
        top += it.value() - defaultRowHeight;
    return top;
}

double SpreadsheetSheet::columnLeft(int column) const
{
    double left = (column - 1) * defaultColumnWidth;
    for (auto it = columnWidths.cbegin(); it != columnWidths.cend() && it.key() < column; ++it)
        left += it.value() - defaultColumnWidth;
    return left;
}

QString SpreadsheetSheet::numberText(double value)
{
    QString text = QString::number(value, 'g', 15);
    return text.replace(QLatin1Char('e'), QLatin1Char('E'));
}
