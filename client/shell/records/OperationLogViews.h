#pragma once

#include <QString>

// The record windows over the state-change log OperationLogFile of a file or sheet. Without
// entries a warning shows instead.

// The file's output-print entries.
void ShowOutputPrintLog(const QString &fileKey, const QString &fileName);

// The entries of one operation type of a row, newest first; mode 0 the sample states of a
// pattern file, mode 1 the sample-making exceptions of a sheet. Without entries it warns and
// stops the operation silently.
void ShowOperationLogRecords(const QString &rowKey, const QString &operateType, const QString &name,
                             int mode);
