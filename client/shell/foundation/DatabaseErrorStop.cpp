#include "DatabaseErrorStop.h"

#include "ClientDataSet.h"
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

QVariant ScalarOrStop(qelvo::ado::Connection &connection, const QString &sql,
                      const qelvo::ado::Parameters &parameters)
{
    const std::unique_ptr<QSqlQuery> rows = connection.select(sql, parameters);
    if (!rows)
        StopOnDatabaseError(connection);
    return rows->next() ? rows->value(0) : QVariant();
}

QVariant ScalarOrStop(qelvo::ado::Connection &connection, const QString &sql, const QVariantList &values)
{
    return ScalarOrStop(connection, sql, qelvo::ado::Parameters(values));
}

void PostOrStop(ClientDataSet &rows)
{
    DataSetOrStop(rows, rows.post());
}

void DataSetOrStop(ClientDataSet &rows, bool succeeded)
{
    if (succeeded)
        return;
    const QString reason = rows.errorText();
    if (qelvo::ado::Connection *connection = rows.connection(); connection && connection->inTransaction())
        connection->rollback();
    StopOnDatabaseError(reason);
}
