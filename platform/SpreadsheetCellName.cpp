#include "SpreadsheetCellName.h"

QString SpreadsheetCellName(int row, int column)
{
    QString name;
    for (; column > 0; column = (column - 1) / 26)
        name.prepend(QChar(u'A' + (column - 1) % 26));
    return name + QString::number(row);
}
