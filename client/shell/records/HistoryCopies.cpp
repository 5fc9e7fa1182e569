/*
 * Copies stored rows into their history twins in two ways. The general one inserts straight from
 * table to twin; the one for TBX_File passes through a temporary table, so that memo, kind and
 * version can be set on the copy before it reaches the history. Table names become part of the SQL
 * text, while keys and memos are bound as values.
 */
#include "HistoryCopies.h"

#include "DatabaseErrorStop.h"
#include "SessionTempTable.h"
#include "TDataModule2.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Identifier.h"
#include "platform/ado/ScopedTransaction.h"

namespace {

const QString FileTable = QStringLiteral("TBX_File");
const QString FileTwin = QStringLiteral("TBX_File_Slave");
const QString FileTempTable = QStringLiteral("TmpTBXFile");

QString twinOf(const QString &table)
{
    // A name cannot be bound as a value, so it is checked before it is built into a statement.
    if (!qelvo::ado::Identifier::isName(table))
        StopOnDatabaseError(QStringLiteral("\"%1\" is no table name.").arg(table));
    return table + QStringLiteral("_Slave");
}

// Gives 1 for a MID without history and 4 when the highest version is 3. The fragment brings its
// own question mark, so each user must bind the MID at that position.
QString nextVersion(const QString &twin)
{
    return QStringLiteral("(SELECT COALESCE(MAX(iFileVersion), 0) + 1 FROM %1 WHERE MID = ?)").arg(twin);
}

// The copy of one file row through the session's temporary table, in one transaction.
void copyFileRow(const QString &mid, const QString &assignments, const QVariantList &values)
{
    qelvo::ado::Connection &connection = DataModule2().ADOConnection1();
    ScopedTransaction transaction(connection, ScopedTransaction::Read, StopOnDatabaseError);
    SessionTempTable copy(connection, FileTempTable, FileTwin);
    copy.create();
    copy.fill(FileTable, QStringLiteral("MID = ?"), QVariantList{mid});
    // Works on the temporary copy, so the TBX_File row keeps its values. It must come before the
    // insert: the version subquery then counts only the copies already in the twin.
    copy.update(assignments, values);
    copy.insertInto(FileTwin);
    copy.drop();
    transaction.commit();
}

} // namespace

void CopyRowToSlaveTable(const QString &mid, const QString &table)
{
    qelvo::ado::Connection &connection = DataModule2().ADOConnection1();
    const QString twin = twinOf(table);
    const qelvo::ado::TableInfo source = connection.tableInfo(table);
    const qelvo::ado::TableInfo target = connection.tableInfo(twin);
    if (!source.exists() || !target.exists())
        StopOnDatabaseError(QStringLiteral("There is no table \"%1\" with its history twin.").arg(table));
    QStringList columns;
    // Only columns found in both tables are copied, and the same list names the target and the
    // source, so values cannot land in the wrong column. Columns that only the twin has are left
    // out of the insert.
    for (const QString &column : source.columns) {
        if (target.hasColumn(column))
            columns << column;
    }
    const QString list = columns.join(QStringLiteral(", "));
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE MID = ?").arg(twin, list, table);
    if (connection.execute(sql, QVariantList{mid}) < 0)
        StopOnDatabaseError(connection);
}

void BackupFileRow(const QString &mid, const QString &memo, const QString &backupType)
{
    copyFileRow(mid, QStringLiteral("cBakMemo = ?, cBakupType = ?, iFileVersion = ") + nextVersion(FileTwin),
                QVariantList{memo, backupType, mid});
}

void BackupFileRowOfKind(const QString &mid, const QString &backupType)
{
    copyFileRow(mid, QStringLiteral("cBakupType = ?"), QVariantList{backupType});
}

void SetBackupMemoAndVersion(int serialNo, const QString &mid, const QString &memo, const QString &table)
{
    qelvo::ado::Connection &connection = DataModule2().ADOConnection1();
    const QString twin = twinOf(table);
    const QString sql =
        QStringLiteral("UPDATE %1 SET cBakMemo = ?, iFileVersion = %2 WHERE SerialNo = ? AND MID = ?")
            .arg(twin, nextVersion(twin));
    // The first mid belongs to the version subquery, the second to the row condition. The row is
    // already in the twin, so its own version counts towards the maximum: if it holds the highest,
    // 3, it gets 4.
    if (connection.execute(sql, QVariantList{memo, mid, serialNo, mid}) < 0)
        StopOnDatabaseError(connection);
}
