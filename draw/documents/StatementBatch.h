// Statements that change stored rows together: all of them or none.
#pragma once

#include "libs/sqldb/CSQLDataSetBase.h"

#include <QList>
#include <QString>

struct BatchStatement
{
    QString sql;
    SqlParameters parameters;
};

// Runs the statements in order in one write transaction of the data set; false, with none of
// them kept, when one fails (the data set shows its error) or the transaction does not begin
// or commit.
bool RunStatementBatch(CSQLDataSetBase &data, const QList<BatchStatement> &statements);

// The statement that raises, as user, the edit stamps (kind: the table) of the rows that
// keysQuery (one column named RecordKey, values bound) selects: put before the statements that
// delete or change those rows, so an editor that opened one of them is refused.
BatchStatement RaiseStampsStatement(CSQLDataSetBase &data, const QString &kind, const QString &user,
                                    const QString &keysQuery, const QVariantList &values);
