#pragma once

#include <QString>
#include <QStringList>

// Where a stored file is written when it is opened for editing on this computer.
namespace LocalEditTarget {

// This computer as the stored rows name it, and the folders whose saves its disk watchers
// store back.
struct Computer
{
    QString address;
    QString name;
    QStringList watchedRoots;
    QString programFolder;
};

// Where a stored file came from: its row's cFilePath, cIP and cComputerName.
struct Origin
{
    QString filePath;
    QString address;
    QString computerName;
};

// "TempFolder/EditingFiles/" of the program folder.
QString editingFolder(const QString &programFolder);

// The stored folder when the file was stored from this computer (address and computer name
// empty or equal without regard to case) and that folder is absolute, has no ".." part and
// lies in a watched root; else the editing folder. Ends with "/".
QString folderFor(const Origin &origin, const Computer &computer);

// Whether the folder is absolute, has no ".." part and lies in one of the roots.
bool isWatchedFolder(const QString &folder, const QStringList &watchedRoots);

// The picture stored beside a ".prj" file (any case): the same path ending in ".emf";
// empty for other files.
QString metafileBeside(const QString &target);

} // namespace LocalEditTarget
