#pragma once

#include <QString>

// Writes the stored ET pattern file (TBX_File row fileKey) with its picture, and its
// output file once printed, into the print output folder, keeps a history copy and a log
// entry of the output, and starts the print output program. Program and folder come from
// section Output of softconfig.ini and are asked for when unset. Every failing step is
// reported to the user and ends the operation.
void OutputFileForPrint(const QString &fileKey);
