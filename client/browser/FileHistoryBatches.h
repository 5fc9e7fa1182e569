#pragma once

#include <QString>
#include <QVariant>

namespace qelvo::ado {
class Connection;
}

// The statements that move a file's rows between TBX_File and its history TBX_File_Slave
// whole (every shared column, by name, through session temporary tables). Each batch runs in
// one transaction on the given connection: a failing statement leaves both tables as they
// were and stops the user's operation with the database's text. A history row that is gone
// by the time the batch runs refuses with catalogue text 43 and changes nothing.
namespace FileHistoryBatches {

// One history row: the file's key, its iFileVersion and SerialNo (null read as 0) and its
// kind of copy.
struct HistoryRow
{
    QString fileKey;
    QVariant fileVersion;
    QVariant serialNo;
    QString backupType;
};

// Each batch replaces the file's row and raises its edit stamp as user, so that the drawing
// program, when it has the record open, refuses to save over the restored file.

// The history row becomes the file's row with SerialNo currentSerial + 1; the replaced row
// and the history row are gone.
void ReplaceWithBackup(qelvo::ado::Connection &connection, const HistoryRow &row, int currentSerial,
                       const QString &user);
// The history row becomes the file's row (SerialNo currentSerial + 1); the replaced row
// becomes a 'Modify' copy with SerialNo currentSerial + 2, the remark and the next history
// number.
void SwapWithBackup(qelvo::ado::Connection &connection, const HistoryRow &row, int currentSerial,
                    const QString &remark, const QString &user);
// The version becomes the file's row (SerialNo currentSerial + 2, no history number); the
// replaced row becomes a 'Version' copy with SerialNo currentSerial + 1 and the next history
// number.
void ExchangeWithVersion(qelvo::ado::Connection &connection, const HistoryRow &row, int currentSerial,
                         const QString &user);

// The condition (with its three values) that finds the history row among the file's rows.
QString RowCondition();
QVariantList RowValues(const HistoryRow &row);

} // namespace FileHistoryBatches
