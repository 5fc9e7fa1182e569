/*
 * Puts a history row back as the current file row, in variants that differ in what becomes of the
 * row being replaced. Rows are copied into session temporary tables, renumbered there, removed
 * from their source and inserted at their destination, within one write transaction. RowCondition
 * and RowValues together identify the history row, and new serial numbers count up from the
 * caller's currentSerial.
 */
#include "FileHistoryBatches.h"

#include "DatabaseErrorStop.h"
#include "SessionTempTable.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"
#include "platform/ado/RecordVersions.h"
#include "platform/ado/ScopedTransaction.h"

using namespace Qt::Literals::StringLiterals;

namespace FileHistoryBatches {

namespace {

const QString FileTable = u"TBX_File"_s;
const QString HistoryTable = u"TBX_File_Slave"_s;
// The next history number of the file: the highest of all its history rows plus 1.
const QString NextHistoryNumber =
    u"(SELECT COALESCE(MAX(s.iFileVersion), 0) + 1 FROM TBX_File_Slave s WHERE s.MID = ?)"_s;

// Copies the history row into the table; refuses when it is no longer there.
void takeHistoryRow(SessionTempTable &copy, const HistoryRow &row)
{
    copy.create();
    if (copy.fill(HistoryTable, RowCondition(), RowValues(row)) == 0)
        SysMgr().RefuseWith(SysMgr().Text(43));
}

void deleteHistoryRow(qelvo::ado::Connection &connection, const HistoryRow &row)
{
    ExecuteOrStop(connection, u"DELETE FROM TBX_File_Slave WHERE "_s + RowCondition(), RowValues(row));
}

// The file's row goes, to be replaced in the same transaction: its edit stamp is raised.
void deleteFileRow(qelvo::ado::Connection &connection, const QString &fileKey, const QString &user)
{
    ExecuteOrStop(connection, u"DELETE FROM TBX_File WHERE MID = ?"_s, {fileKey});
    if (!qelvo::ado::RecordVersions::RaiseAny(connection, u"TBX_File"_s, fileKey, user))
        StopOnDatabaseError(connection);
}

} // namespace

// Nullable columns are folded to 0 or empty text, since NULL = ? matches no row. The four
// placeholders take RowValues in this order.
QString RowCondition()
{
    return u"MID = ? AND COALESCE(iFileVersion, 0) = ? AND COALESCE(SerialNo, 0) = ? AND "
           "COALESCE(cBakupType, '') = ?"_s;
}

// A null version or serial becomes 0, as in RowCondition: key K with version 3 and no serial binds
// K, 3, 0 and the type.
QVariantList RowValues(const HistoryRow &row)
{
    return {row.fileKey, row.fileVersion.isNull() ? 0 : row.fileVersion.toInt(),
            row.serialNo.isNull() ? 0 : row.serialNo.toInt(), row.backupType};
}

// The current file row is dropped without a history copy; with currentSerial 7 the restored row
// gets serial 8.
void ReplaceWithBackup(qelvo::ado::Connection &connection, const HistoryRow &row, int currentSerial,
                       const QString &user)
{
    ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
    SessionTempTable restored(connection, u"Tmp_TBX_File_Slave"_s, HistoryTable);
    takeHistoryRow(restored, row);
    restored.update(u"SerialNo = ?, cBakupType = NULL, iFileVersion = 0"_s, QVariantList{currentSerial + 1});
    deleteFileRow(connection, row.fileKey, user);
    restored.insertInto(FileTable);
    deleteHistoryRow(connection, row);
    restored.drop();
    transaction.commit();
}

// Keeps the replaced row as a Modify entry with the remark: with currentSerial 7 the restored row
// gets 8 and the archived one 9.
void SwapWithBackup(qelvo::ado::Connection &connection, const HistoryRow &row, int currentSerial,
                    const QString &remark, const QString &user)
{
    ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
    SessionTempTable restored(connection, u"Tmp_TBX_File_Slave"_s, HistoryTable);
    takeHistoryRow(restored, row);
    SessionTempTable replaced(connection, u"Tmp_TBX_File"_s, HistoryTable);
    replaced.create();
    replaced.fill(FileTable, u"MID = ?"_s, QVariantList{row.fileKey});
    restored.update(u"SerialNo = ?, cBakupType = NULL, iFileVersion = 0"_s, QVariantList{currentSerial + 1});
    // The last bound value feeds the subquery in NextHistoryNumber. It runs while the row being
    // restored is still in the history table, so with a highest number of 4 the archived row gets
    // 5, even if 4 is the one restored.
    replaced.update(u"SerialNo = ?, cBakMemo = ?, cBakupType = 'Modify', iFileVersion = "_s +
                        NextHistoryNumber,
                    QVariantList{currentSerial + 2, remark, row.fileKey});
    deleteFileRow(connection, row.fileKey, user);
    restored.insertInto(FileTable);
    deleteHistoryRow(connection, row);
    replaced.insertInto(HistoryTable);
    restored.drop();
    replaced.drop();
    transaction.commit();
}

// Archives the replaced row as a Version entry and numbers in the reverse order of SwapWithBackup:
// from 7 the archived row gets 8 and the restored one 9.
void ExchangeWithVersion(qelvo::ado::Connection &connection, const HistoryRow &row, int currentSerial,
                         const QString &user)
{
    ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
    SessionTempTable replaced(connection, u"TmpTBX_File"_s, HistoryTable);
    replaced.create();
    replaced.fill(FileTable, u"MID = ?"_s, QVariantList{row.fileKey});
    replaced.update(u"cBakupType = 'Version', SerialNo = ?, iFileVersion = "_s + NextHistoryNumber,
                    QVariantList{currentSerial + 1, row.fileKey});
    deleteFileRow(connection, row.fileKey, user);
    SessionTempTable restored(connection, u"TmpTBX_File_Slave"_s, HistoryTable);
    // The file row is already deleted here, so a refusal for a missing history row depends on the
    // transaction to undo that delete.
    takeHistoryRow(restored, row);
    restored.update(u"cBakupType = NULL, SerialNo = ?, iFileVersion = NULL"_s,
                    QVariantList{currentSerial + 2});
    deleteHistoryRow(connection, row);
    restored.insertInto(FileTable);
    replaced.insertInto(HistoryTable);
    restored.drop();
    replaced.drop();
    transaction.commit();
}

} // namespace FileHistoryBatches
