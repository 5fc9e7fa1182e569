// The theme board's rows that the save-to-board dialog reads: the categories of a board type
// (JqNormalType rows under the root of that type) and the theme of the drawing's plate.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class CSQLDataSetBase;

namespace BoardRecords {

// "Element", "Technics" or "Style" for the positions 0, 1 and 2 of the board type box; empty
// for any other.
QString StoredType(int position);
// The category names under the root row (empty or NULL PreMID) named type, in reading order.
QStringList Categories(CSQLDataSetBase &data, const QString &type);
// The LID of the theme plate row plateKey (empty without a row); none when the statement
// failed.
std::optional<QString> PlateTheme(CSQLDataSetBase &data, const QString &plateKey);

} // namespace BoardRecords
