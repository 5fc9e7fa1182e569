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
    const QString reason = connection.errorText();
    if (connection.inTransaction())
        connection.rollback();
    StopOnDatabaseError(reason);
}

int ExecuteOrStop(qelvo::ado::Connection &connection, const QString &sql,
                  const qelvo::ado::Parameters &parameters)
{
    const int changed = connection.execute(sql, parameters);
    if (changed < 0)
        StopOnDatabaseError(connection);
    return changed;
}

int ExecuteOrStop(qelvo::ado::Connection &connection, const QString &sql, const QVariantList &values)
{
    return ExecuteOrStop(connection, sql, qelvo::ado::Parameters(values));
}

qelvo::ado::Recordset SelectOrStop(qelvo::ado::Connection &connection, const QString &sql,
                                   const qelvo::ado::Parameters &parameters)
{
    qelvo::ado::Recordset rows(connection);
    if (!rows.open(sql, parameters)) {
        connection.setErrorText(rows.errorText());
        StopOnDatabaseError(connection);
    }
    return rows;
}
