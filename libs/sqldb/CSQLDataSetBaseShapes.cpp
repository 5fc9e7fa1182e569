// The shapes of the table operations, shared by every business action of the wrapper.
#include "CSQLDataSetBase.h"

#include "AfxFiles.h"

#include "platform/ado/Identifier.h"

// Sets the values on the current row of the record set and does not store them: the caller must
// have a new or existing row ready, and must call Update afterwards or DiscardPending if this
// returns false.
bool CSQLDataSetBase::WriteRowValues(const RowValues &values)
{
    for (const RowValues::Column &column : values.columns()) {
        switch (column.kind) {
        case RowValues::Kind::Text:
            SetFieldValue(column.name, column.value.toString());
            break;
        case RowValues::Kind::Integer:
            SetFieldValue(column.name, column.value.toInt());
            break;
        case RowValues::Kind::Measure:
            SetFieldValue(column.name, column.value.toDouble(), 0);
            break;
        case RowValues::Kind::ReportedMeasure:
            SetFieldValue(column.name, column.value.toDouble(), 1);
            break;
        // Files are left to the second loop, which runs once the plain columns are set.
        case RowValues::Kind::File:
            break;
        }
    }
    for (const RowValues::Column &file : values.files()) {
        const QString path = file.value.toString();
        // A path without a file is skipped and does not count as a failure; a file that exists but
        // cannot be written does.
        if (AfxCheckFileIsHave(path) && !DrawAppendChunk(file.name, path))
            return false;
    }
    return true;
}

void CSQLDataSetBase::DiscardPending()
{
    if (m_pRecordset)
        m_pRecordset->cancelUpdate();
}

// Opens the table, starts a new row, fills it and stores it. On success the record set stays open,
// and callers that do not want this close it themselves.
bool CSQLDataSetBase::AddTableRow(QString table, const RowValues &values, const OperationReport &report)
{
    if (!qelvo::ado::Identifier::isQualifiedName(table)) {
        report.show(QStringLiteral("\"%1\" is not a table name.").arg(table));
        return false;
    }
    // The columns of the table without its rows: an added row needs no other row.
    Open(table, QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table));
    // The order matters: the tests stop at the first failure, so no value is set unless addNew
    // succeeded.
    if (!m_pRecordset || !m_pRecordset->addNew() || !WriteRowValues(values)) {
        report.show(m_pRecordset ? m_pRecordset->errorText() : QString());
        DiscardPending();
        return false;
    }
    // The report is not shown for a failed Update, but the pending row is dropped so that it does
    // not linger in the record set.
    if (!Update()) {
        DiscardPending();
        return false;
    }
    return true;
}

// Opens the statement and changes its first row. Failed means that the query or the setting of a
// value went wrong, NoRow that nothing matched, and Unstored that Update refused the row. NoRow
// comes without a message, and closeAfter takes effect on Stored alone.
CSQLDataSetBase::EditOutcome CSQLDataSetBase::EditFirstRow(QString sql, const SqlParameters &parameters,
                                                           const RowValues &values,
                                                           const OperationReport &report, bool closeAfter)
{
    Open(QString(), sql, parameters);
    if (!IsOpen()) {
        report.show(m_pRecordset ? m_pRecordset->errorText() : QString());
        return EditOutcome::Failed;
    }
    if (IsEof())
        return EditOutcome::NoRow;
    if (!WriteRowValues(values)) {
        report.show(m_pRecordset->errorText());
        DiscardPending();
        return EditOutcome::Failed;
    }
    if (!Update()) {
        DiscardPending();
        return EditOutcome::Unstored;
    }
    if (closeAfter)
        Close();
    return EditOutcome::Stored;
}

// Builds the query for EditFirstRow from checked names and a bound key. The table may be
// qualified, the column must be a simple name. If several rows share the key, the first one is
// changed.
CSQLDataSetBase::EditOutcome CSQLDataSetBase::EditRowByKey(QString table, QString keyColumn, QString key,
                                                           const RowValues &values,
                                                           const OperationReport &report, bool closeAfter)
{
    if (!qelvo::ado::Identifier::isQualifiedName(table) || !qelvo::ado::Identifier::isName(keyColumn)) {
        report.show(QStringLiteral("\"%1.%2\" is not a table and column name.").arg(table, keyColumn));
        return EditOutcome::Failed;
    }
    return EditFirstRow(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, keyColumn),
                        QVariantList{key}, values, report, closeAfter);
}

int CSQLDataSetBase::EditSucceeded(EditOutcome outcome)
{
    return outcome == EditOutcome::Stored ? 1 : 0;
}

// Counts before selecting, so that the record set is not replaced by an empty selection when the
// key is absent. On true, the select by the same key has been run.
bool CSQLDataSetBase::SelectCountedRow(QString table, QString keyColumn, QString key)
{
    if (!qelvo::ado::Identifier::isQualifiedName(table) || !qelvo::ado::Identifier::isName(keyColumn))
        return false;
    const SqlParameters byKey(QVariantList{key});
    if (!DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM %1 WHERE %2 = ?").arg(table, keyColumn),
                        byKey))
        return false;
    ExecSql(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, keyColumn), byKey);
    return true;
}

int CSQLDataSetBase::HasRow(QString sql, const SqlParameters &parameters)
{
    return ExecSql(sql, parameters) ? 1 : 0;
}

// Collects one column of the result, in the order of the rows. If the query cannot be opened, the
// list keeps its old contents; with an empty result it is cleared and the answer is still true.
bool CSQLDataSetBase::FillList(QString sql, const SqlParameters &parameters, QString column,
                               QStringList &list)
{
    Open(QString(), sql, parameters);
    if (!IsOpen())
        return false;
    // MoveFirst is called only if there are rows, as an empty result has no first row to go to.
    if (!IsReEmpty())
        MoveFirst();
    list.clear();
    while (!IsEof()) {
        list.append(GetFieldValue(column));
        MoveNext();
    }
    return true;
}
