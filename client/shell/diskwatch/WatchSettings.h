#pragma once

#include <QString>
#include <QStringList>

class FilePathExtRows;

// What the disk watchers are set up with; the main window's own settings (output folder,
// task poll, AutoInfo switches, position) are MainFrmSettings and TMainFrm's.
struct WatchSettings
{
    // The extensions of the user's file types, then ".out"; distinct without regard to case.
    QStringList WatchedExtensions;
    // The user has no file type: the first-run wizard is due (when the first-run flag is set).
    bool noFileTypes = false;
    // The folders the drive watchers watch: section AutoInfo, key WatchedRoots (";"
    // between folders); the home folder when none is set.
    QStringList watchedRoots;
};

// The watched roots as the user set them (section AutoInfo, key WatchedRoots, ";" between
// folders); empty when none is set, which watches the home folder.
QStringList ReadWatchedRoots(const QString &programFolder);
void WriteWatchedRoots(const QString &programFolder, const QStringList &roots);

// The roots with the folder added unless one of them holds it already.
QStringList WithFolderWatched(QStringList roots, const QString &folder);

// Reads the watched roots of softconfig.ini in the program folder and the file types of
// FilePathExt for the logged-in user (cLogUser).
WatchSettings LoadWatchSettings(FilePathExtRows &rows, const QString &programFolder, const QString &user);
