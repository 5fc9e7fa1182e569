#pragma once

#include "platform/ado/FieldType.h"

#include <QString>
#include <QVariant>

#include <optional>

// The import rules' kind of a field type ("String", "Integer", "Float", "Boolean",
// "DateTime"; empty for blobs).
QString ImportFieldKind(qelvo::ado::FieldType type);

// The value a cell's text gives a field of the kind: numbers read with a point (empty none,
// the field stays blank; "Integer" only whole), dates as the layer reads date texts (empty none), flags true
// for "YES" and "TRUE" in any case, anything else the text. None when the text is no such value.
std::optional<QVariant> ImportCellValue(const QString &kind, const QString &text);
