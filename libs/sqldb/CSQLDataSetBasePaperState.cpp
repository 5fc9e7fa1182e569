// Paper states of registered files: making, issue, audit, and the deletion mark.
#include "CSQLDataSetBase.h"

#include "OperationTimeText.h"

// Puts a file into state "1" and clears its issue flag in the same update, so the two columns
// cannot disagree. The audit columns and the issue time are not touched and keep what an earlier
// audit wrote.
void CSQLDataSetBase::SetMakingState(QString sql, const SqlParameters &parameters)
{
    RowValues values;
    values.text(QStringLiteral("cPaperState"), QStringLiteral("1"))
        .text(QStringLiteral("bIssuanced"), QStringLiteral("0"));
    EditFirstRow(sql, parameters, values, OperationReport::formB(), true);
}

// Moves a row to state "2" and sets its flag. The caller names the three columns, so the same step
// serves tables that call them differently; the names must exist in the row that the statement
// selects.
void CSQLDataSetBase::UpDataDBIsIssueInfo(QString sql, QString text, QString stateColumn, QString flagColumn,
                                          QString textColumn, const SqlParameters &parameters)
{
    RowValues values;
    values.text(stateColumn, QStringLiteral("2"))
        .text(flagColumn, QStringLiteral("1"))
        .text(textColumn, text);
    EditFirstRow(sql, parameters, values, OperationReport::formB(), true);
}

// An audit also issues the file: the state becomes "3", the issue flag is set, and auditDate is
// stored both as the audit date and as the issue time.
void CSQLDataSetBase::SetQofFileAuditState(QString sql, QString auditMan, QString auditDate, int serialNo,
                                           const SqlParameters &parameters)
{
    RowValues values;
    values.text(QStringLiteral("cPaperState"), QStringLiteral("3"))
        .text(QStringLiteral("cAuditMan"), auditMan)
        .text(QStringLiteral("tAuditDate"), auditDate)
        .text(QStringLiteral("bIssuanced"), QStringLiteral("1"))
        .text(QStringLiteral("tIssuancetime"), auditDate);
    values.optionalInteger(QStringLiteral("SerialNo"), serialNo);
    EditFirstRow(sql, parameters, values, OperationReport::formB(), true);
}

// The audit step for tables with column names of their own. Unlike SetQofFileAuditState it writes
// neither an issue flag nor an issue time.
void CSQLDataSetBase::UpDataDBAuditInfo(QString sql, QString auditMan, QString auditDate, QString stateColumn,
                                        QString auditManColumn, QString dateColumn, int serialNo,
                                        const SqlParameters &parameters)
{
    RowValues values;
    values.text(stateColumn, QStringLiteral("3")).text(auditManColumn, auditMan).text(dateColumn, auditDate);
    values.optionalInteger(QStringLiteral("SerialNo"), serialNo);
    EditFirstRow(sql, parameters, values, OperationReport::formB(), true);
}

// Writes the same audit and issue values as SetQofFileAuditState, but keeps the state in cState
// instead of cPaperState, so the two are not interchangeable for one table.
void CSQLDataSetBase::SetAutoAuditMarkFile(QString sql, QString auditDate, QString auditMan, int serialNo,
                                           const SqlParameters &parameters)
{
    RowValues values;
    values.text(QStringLiteral("cState"), QStringLiteral("3"))
        .text(QStringLiteral("bIssuanced"), QStringLiteral("1"))
        .text(QStringLiteral("tIssuancetime"), auditDate)
        .text(QStringLiteral("cAuditMan"), auditMan)
        .text(QStringLiteral("tAuditDate"), auditDate);
    values.optionalInteger(QStringLiteral("SerialNo"), serialNo);
    EditFirstRow(sql, parameters, values, OperationReport::formB(), true);
}

// Marks the row as deleted and leaves it in TBX_File. CutOnlyOneRecordToOtherTable tests the same
// bIsDelete column when it picks rows to move.
void CSQLDataSetBase::UpDataTbxFileSlaveDelAndDelTime(QString mid)
{
    RowValues values;
    values.text(QStringLiteral("bIsDelete"), QStringLiteral("1"))
        .text(QStringLiteral("tdeletetime"), localTimeText());
    // The time stored is the local time of the machine that runs this code, not that of the
    // database server.
    EditRowByKey(QStringLiteral("TBX_File"), QStringLiteral("MID"), mid, values, OperationReport::formB(),
                 true);
}
