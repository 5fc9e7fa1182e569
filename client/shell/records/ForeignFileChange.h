#pragma once

#include <QString>

// Asked before a command changes a stored file (TBX_File row mid). The empty memo when the
// file is the user's own (maker and last modifier) or when the row is gone (after a warning);
// otherwise, once the user agreed to the automatic backup, the memo of the history copy.
// Declining stops the user's operation silently.
QString ConfirmForeignFileChange(const QString &mid, const QString &operation);
