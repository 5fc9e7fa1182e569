#pragma once

#include <QString>

// History copies of stored rows: a row of a table copied into its history twin, the table of
// the same name followed by "_Slave", on the main connection of the login state. Table names
// come from the program. A database error stops the user's operation; a group of statements
// runs in one transaction, so a failure part way leaves no half copy behind.

// Copies every column of the row of table with that MID into table + "_Slave".
void CopyRowToSlaveTable(const QString &mid, const QString &table);

// Copies the TBX_File row into TBX_File_Slave with the memo, the backup kind and the next
// version number of that MID.
void BackupFileRow(const QString &mid, const QString &memo, const QString &backupType);

// Copies the TBX_File row into TBX_File_Slave marked with the backup kind only.
void BackupFileRowOfKind(const QString &mid, const QString &backupType);

// On the row of table + "_Slave" with that SerialNo and MID: the memo and the next version
// number of that MID.
void SetBackupMemoAndVersion(int serialNo, const QString &mid, const QString &memo, const QString &table);
