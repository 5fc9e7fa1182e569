#pragma once

#include <QString>

// The A1 name of a worksheet cell: column letters ("A" … "Z", "AA" …) and the row number,
// both counted from 1.
QString SpreadsheetCellName(int row, int column);
