#include "StatementBatch.h"

#include "platform/ado/ScopedTransaction.h"

bool RunStatementBatch(CSQLDataSetBase &data, const QList<BatchStatement> &statements)
{
    if (!data.m_pConnection)
        return false;
    ScopedTransaction transaction(*data.m_pConnection, ScopedTransaction::Write);
    if (!transaction.isActive())
        return false;
    for (const BatchStatement &statement : statements) {
        data.ExecSql(statement.sql, statement.parameters);
        if (data.m_bError)
            return false;
    }
    data.Close();
    return transaction.commit();
}
