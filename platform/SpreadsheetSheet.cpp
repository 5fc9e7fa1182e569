#include "SpreadsheetSheet.h"

void SpreadsheetSheet::setCell(int row, int column, const QString &text)
{
    if (text.isEmpty())
        return;
    cells.insert(key(row, column), text);
    lastRow = qMax(lastRow, row);
    lastColumn = qMax(lastColumn, column);
}

QString SpreadsheetSheet::numberText(double value)
{
    QString text = QString::number(value, 'g', 15);
    return text.replace(QLatin1Char('e'), QLatin1Char('E'));
}
