// One text of the first row of a selection on one key.
#pragma once

#include <QString>

// The column of the first row the statement selects for the key; "" when it selects none.
QString FirstRowValue(const QString &sql, const QString &column, const QString &key);
