#pragma once

#include <QString>

// Marks the ET pattern or grading file (TBX_File row mid) as graded by the user: a new
// SerialNo, a "Grading" history copy and the grading man. False, after a warning and with
// nothing written, when the row is missing, of another kind or extension, marked already, or
// lacks the progress version that the system settings require. The writes form one
// transaction.
bool MarkFileGraded(const QString &mid);
