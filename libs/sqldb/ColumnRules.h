#pragma once
// Texts written into a column become values of the type the database declares for it, as
// the database converted them before: a date and time for a time column, 1 or 0 for a flag.
#include "platform/ado/FieldType.h"

#include <QString>
#include <QVariant>

// The value to store for a text written into the column; false with a reason when the text
// does not convert to the column's type.
bool textForColumn(qelvo::ado::FieldType type, const QString &column, const QString &text, QVariant &value,
                   QString &error);
