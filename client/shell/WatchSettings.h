#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class FilePathExtRows;

// The main window's settings that the disk watching rests on, as loaded at its creation.
struct WatchSettings
{
    QString OutputDir; // with a trailing "/", empty when none
    int TaskPollMinutes = 1;
    // The extensions of the user's file types, then ".out"; distinct without regard to case.
    QStringList WatchedExtensions;
    // The user has no file type: the first-run wizard is due (when the first-run flag is set).
    bool noFileTypes = false;
    bool AutoDeleteSource = false;
    bool DelPrjAfterSavePla = false;
    QString FileLoadDir;
    bool SyncShowTemplateInfo = false;
    // The folders the drive watchers watch: section AutoInfo, key WatchedRoots (";"
    // between folders); the home folder when none is set.
    QStringList watchedRoots;
};

// Reads the settings of softconfig.ini in the program folder and of FilePathExt for the
// logged-in user (cLogUser).
WatchSettings LoadWatchSettings(FilePathExtRows &rows, const QString &programFolder, const QString &user);

// The floating window's position: AutoInfo FloatingFrmPrePos_X is the top, FloatingFrmPrePos_Y
// the left; each defaults to, and is at most, the bottom (right) of the work area less the
// window's height (width) and a margin of 165 (25).
QPoint FloatingWindowPosition(const QString &programFolder, const QRect &workArea, const QSize &window);
