#pragma once

#include <QString>

// Folders the programs live in. The program folder is the executable's folder, or
// QELVO_HOME when set; the drive root is QELVO_DRIVE_ROOT, by default the parent of the
// program folder. Relative names may use Windows separators ("TempFolder\Pic\").
class AppPaths
{
public:
    // Absolute folder without a trailing separator.
    static QString programFolder();
    static QString driveRoot();
    static QString configFolder();

    static QString inProgramFolder(const QString &relative);
    static QString inDriveRoot(const QString &relative);
    static QString inConfigFolder(const QString &relative);

    // Turns backslashes into '/'.
    static QString withSlashes(const QString &path);
};
