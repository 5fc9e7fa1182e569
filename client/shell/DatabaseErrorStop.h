#pragma once

#include <QString>
#include <QVariantList>

namespace qelvo::ado {
class Connection;
}

// A statement of a shared record routine failed: the provider's text is shown as an error
// box and the user's operation ends with a silent stop, as any database error that reaches
// the client's error display.
[[noreturn]] void StopOnDatabaseError(const QString &providerText);
// An open transaction of the connection is rolled back before the box shows.
[[noreturn]] void StopOnDatabaseError(qelvo::ado::Connection &connection);
// Runs the statement; a failure stops as above.
void ExecuteOrStop(qelvo::ado::Connection &connection, const QString &sql, const QVariantList &values);
