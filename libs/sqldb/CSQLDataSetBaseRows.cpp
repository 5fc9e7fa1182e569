// Copying and moving rows between a table and its twin of rows set apart.
#include "CSQLDataSetBase.h"

#include "AfxMessageBox.h"
#include "platform/ado/ScopedTransaction.h"

#include "platform/ado/Identifier.h"

// Copies the rows that meet the condition into the target and, if deleteSource is set, removes
// them from the source. The condition is inserted into the SQL as text, so callers put
// placeholders in it and pass the data in values, in the order of the placeholders.
void CSQLDataSetBase::MoveRows(const QString &sourceTable, const QString &keyColumn,
                               const QString &targetTable, const QString &condition,
                               const QVariantList &values, bool deleteSource)
{
    // Names cannot be bound as parameters, so they are checked before any of them reaches a
    // statement. The key column is checked too, because the callers have already built it into the
    // condition.
    for (const QString &name : {sourceTable, keyColumn, targetTable}) {
        if (!qelvo::ado::Identifier::isQualifiedName(name)) {
            m_bError = 1;
            AfxReportFormB(QStringLiteral("\"%1\" is not a table or column name.").arg(name));
            return;
        }
    }
    // All columns of the source in table order, named, so that a twin with further columns
    // of its own after them takes the rows too.
    const qelvo::ado::TableInfo source =
        m_pConnection ? m_pConnection->tableInfo(sourceTable) : qelvo::ado::TableInfo();
    // For a source with the columns MID and cName the statement becomes INSERT INTO target (MID,
    // cName) SELECT MID, cName FROM source. If the source is not known to exist, the star is used
    // without a column list.
    const QString columns = source.exists() ? source.columns.join(QStringLiteral(", ")) : QStringLiteral("*");
    const QString insert =
        QStringLiteral("INSERT INTO %1%2 SELECT %3 FROM %4 WHERE %5")
            .arg(targetTable, source.exists() ? QStringLiteral(" (%1)").arg(columns) : QString(), columns,
                 sourceTable, condition);
    // A plain copy is one statement and needs no transaction of its own.
    if (!deleteSource || !m_pConnection) {
        ExecSql(insert, values);
        return;
    }
    ScopedTransaction::Run(
        *m_pConnection, ScopedTransaction::Write,
        [&] {
            ExecSql(insert, values);
            // The delete runs only after an insert that left m_bError at 0; otherwise rows could
            // vanish from the source without having arrived in the target. It uses the same
            // condition and values as the insert.
            return m_bError == 0 &&
                   DeleteRows(QStringLiteral("DELETE FROM %1 WHERE %2").arg(sourceTable, condition), values);
        },
        [this](qelvo::ado::Connection &failed) { TransactionFailed(failed); });
    Close();
}

void CSQLDataSetBase::TransactionFailed(qelvo::ado::Connection &connection)
{
    m_bError = 1;
    AfxReportFormB(connection.errorText());
}

void CSQLDataSetBase::CopyOneRecordToOtherTable(QString sourceTable, QString keyColumn, QString keyValue,
                                                QString targetTable)
{
    MoveRows(sourceTable, keyColumn, targetTable, keyColumn + QStringLiteral(" = ?"), {keyValue}, false);
}

void CSQLDataSetBase::CutOneRecordToOtherTable(QString sourceTable, QString keyColumn, QString keyValue,
                                               QString targetTable)
{
    MoveRows(sourceTable, keyColumn, targetTable, keyColumn + QStringLiteral(" = ?"), {keyValue}, true);
}

// Moves the rows with this key whose deletion mark matches, and whose serial number matches if one
// is given. With key column MID, serial number "3" and deleted 1 the condition is MID = ? AND
// SerialNo = ? AND COALESCE(bIsDelete, 0) = ?, bound to the key, "3" and 1.
void CSQLDataSetBase::CutOnlyOneRecordToOtherTable(QString sourceTable, QString keyColumn, QString keyValue,
                                                   QString targetTable, QString serialNo, int deleted)
{
    QString condition = keyColumn + QStringLiteral(" = ?");
    QVariantList values{keyValue};
    if (!serialNo.isEmpty()) {
        condition += QStringLiteral(" AND SerialNo = ?");
        values << serialNo;
    }
    condition += QStringLiteral(" AND COALESCE(bIsDelete, 0) = ?");
    // The values are appended in step with the placeholders. A NULL mark counts as 0, so rows that
    // were never marked belong to the undeleted ones.
    values << (deleted ? 1 : 0);
    MoveRows(sourceTable, keyColumn, targetTable, condition, values, true);
}
