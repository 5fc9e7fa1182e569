// One text of the first row of a selection on one key.
#pragma once

#include <QString>

class CSQLDataSetBase;

// The column of the first row the statement selects for the key; "" when it selects none.
QString FirstRowValue(CSQLDataSetBase &data, const QString &sql, const QString &column, const QString &key);
// The same through the program's data set.
QString FirstRowValue(const QString &sql, const QString &column, const QString &key);
