#pragma once

#include "platform/ado/Parameters.h"
#include "platform/ado/Recordset.h"

#include <QString>

namespace qelvo::ado {
class Connection;
}
class ClientDataSet;

// A statement of a shared record routine failed: the provider's text is shown as an error
// box and the user's operation ends with a silent stop, as any database error that reaches
// the client's error display.
[[noreturn]] void StopOnDatabaseError(const QString &providerText);
// An open transaction of the connection is rolled back before the box shows.
[[noreturn]] void StopOnDatabaseError(qelvo::ado::Connection &connection);

// Runs the statement on the connection; the rows it changed. Stops as above when it fails.
int ExecuteOrStop(qelvo::ado::Connection &connection, const QString &sql,
                  const qelvo::ado::Parameters &parameters = {});
// The same with positional values, so a brace list of values can be passed.
int ExecuteOrStop(qelvo::ado::Connection &connection, const QString &sql, const QVariantList &values);
// The selection's rows read into memory. Stops as above when it fails.
qelvo::ado::Recordset SelectOrStop(qelvo::ado::Connection &connection, const QString &sql,
                                   const qelvo::ado::Parameters &parameters = {});
// The first column of the selection's first row (invalid when there is none). Stops as
// above when it fails.
QVariant ScalarOrStop(qelvo::ado::Connection &connection, const QString &sql,
                      const qelvo::ado::Parameters &parameters = {});
QVariant ScalarOrStop(qelvo::ado::Connection &connection, const QString &sql, const QVariantList &values);
// Posts the data set's pending row. Stops as above with the data set's reason when it fails,
// its connection's open transaction rolled back first.
void PostOrStop(ClientDataSet &rows);
// The same for another operation of the data set (open, edit, append, delete...), given
// whether it succeeded.
void DataSetOrStop(ClientDataSet &rows, bool succeeded);
