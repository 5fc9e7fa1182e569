// The picture column of a theme plate, as the starting program names it: spliced into a
// statement only when it is a plain identifier and a column of FashionThemePlate.
#pragma once

#include <QString>

class CSQLDataSetBase;

// The one table a theme plate is read from.
inline constexpr const char *ThemePlateTable = "FashionThemePlate";

// Whether the table is exactly FashionThemePlate and the column one of its columns.
bool IsThemePlatePictureColumn(const QString &table, const QString &column);
