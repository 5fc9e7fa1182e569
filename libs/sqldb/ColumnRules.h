#pragma once
// What the schema's column names tell about their values: time columns start with "t" and
// flag columns with "b", each followed by a capital letter (tMakeDate, bIsDelete). Texts
// written into them are stored as typed values, as the database converted them before.
#include <QString>
#include <QVariant>

bool isTimeColumn(const QString &column);
bool isFlagColumn(const QString &column);

// The value to store for a text written into the column; false with a reason when the text
// does not convert to the column's type.
bool textForColumn(const QString &column, const QString &text, QVariant &value, QString &error);
