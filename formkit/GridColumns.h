#pragma once

#include <Qt>

// Header data of the client's grids: the name of a column (its key in language and
// layout files), kept beside the caption.
namespace GridColumns {
constexpr int NameRole = Qt::UserRole + 201;
// Whether the column holds text (filter-row values match anywhere in the text).
constexpr int IsTextRole = Qt::UserRole + 202;
} // namespace GridColumns
