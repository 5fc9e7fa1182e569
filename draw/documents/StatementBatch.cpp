#include "StatementBatch.h"

#include "platform/ado/Connection.h"
#include "platform/ado/RecordVersions.h"
#include "platform/ado/ScopedTransaction.h"

bool RunStatementBatch(CSQLDataSetBase &data, const QList<BatchStatement> &statements)
{
    if (!data.m_pConnection)
        return false;
    return ScopedTransaction::Run(*data.m_pConnection, ScopedTransaction::Write, [&] {
        for (const BatchStatement &statement : statements) {
            data.ExecSql(statement.sql, statement.parameters);
            if (data.m_bError)
                return false;
        }
        data.Close();
        return true;
    });
}

BatchStatement RaiseStampsStatement(CSQLDataSetBase &data, const QString &kind, const QString &user,
                                    const QString &keysQuery, const QVariantList &values)
{
    return {qelvo::ado::RecordVersions::RaiseAnyOfStatement(data.m_pConnection->dialect(), keysQuery),
            SqlParameters(QVariantList{kind, user} + values)};
}
