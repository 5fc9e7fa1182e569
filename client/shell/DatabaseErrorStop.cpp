/*
 * Ends an operation after a failed statement: the error text is shown, then a silent stop unwinds.
 */
#include "DatabaseErrorStop.h"

#include "SilentStop.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

void StopOnDatabaseError(const QString &providerText)
{
    SysMgr().ErrorMSNPop(providerText);
    StopSilently();
}

void StopOnDatabaseError(qelvo::ado::Connection &connection)
{
    // Taken before the rollback, which is another call on the connection and could replace the
    // text.
    const QString reason = connection.errorText();
    if (connection.inTransaction())
        connection.rollback();
    StopOnDatabaseError(reason);
}

void ExecuteOrStop(qelvo::ado::Connection &connection, const QString &sql, const QVariantList &values)
{
    if (connection.execute(sql, values) < 0)
        StopOnDatabaseError(connection);
}
