// The text of a column in a statement's first row, "" when the statement finds no row (the
// data set's own reader reports a missing row as an error).
#pragma once

#include "libs/sqldb/CSQLDataSetBase.h"

QString FirstRowText(CSQLDataSetBase &data, const QString &sql, const QString &field,
                     const SqlParameters &parameters);
