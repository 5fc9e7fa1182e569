#pragma once

#include "platform/ado/Parameters.h"
#include "platform/ado/Recordset.h"

#include <QString>

namespace qelvo::ado {
class Connection;
}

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
