#pragma once
// Splitting of Windows and POSIX path texts, shared by the path helpers.
#include <QString>

struct FileNameParts
{
    QString folder;    // up to and including the last separator
    QString baseName;  // file name without extension
    QString extension; // with its leading dot
};

FileNameParts splitFileName(const QString &path);

// The file name of a text that came from outside (a database row): every folder part, drive
// and "." or ".." is dropped so that joining it to a folder stays inside that folder.
QString outsideFileName(const QString &name);
