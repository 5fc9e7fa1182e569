#include "WatchSettings.h"

#include "ClientSettingsFile.h"
#include "FilePathExtRows.h"
#include "WatchedFolders.h"

#include <IniFile.h>

#include <QDir>

using namespace Qt::StringLiterals;

namespace {
const QString AutoInfo = u"AutoInfo"_s;
}

WatchSettings LoadWatchSettings(FilePathExtRows &rows, const QString &programFolder, const QString &user)
{
    const IniFile settings(ClientSettingsFile::path(programFolder));
    WatchSettings result;
    const QString output = QDir::fromNativeSeparators(settings.readString(u"Output"_s, u"OutputPath"_s));
    if (!output.isEmpty())
        result.OutputDir = WithOneTrailingSlash(output);
    bool ok = false;
    const int minutes = rows.ReadSizeSettingRow(u"9"_s, &ok);
    result.TaskPollMinutes = ok && minutes > 0 ? minutes : 1;

    QStringList enabled;
    rows.GetEnabledExtensions(enabled, user);
    enabled << u".out"_s;
    for (const QString &extension : std::as_const(enabled)) {
        if (!result.WatchedExtensions.contains(extension, Qt::CaseInsensitive))
            result.WatchedExtensions << extension;
    }
    result.noFileTypes = result.WatchedExtensions.size() <= 1;

    result.AutoDeleteSource = rows.ReadSystemFlag(u"b15"_s, true);
    result.DelPrjAfterSavePla = settings.readInt(AutoInfo, u"DelPrjAfterSavePla"_s, 0) != 0;
    result.FileLoadDir = QDir::fromNativeSeparators(settings.readString(AutoInfo, u"FileLoadDir"_s));
    result.SyncShowTemplateInfo = settings.readInt(AutoInfo, u"SyncShowTemplateInfo"_s, 0) != 0;
    for (const QString &root :
         settings.readString(AutoInfo, u"WatchedRoots"_s).split(u';', Qt::SkipEmptyParts))
        result.watchedRoots << QDir::fromNativeSeparators(root.trimmed());
    if (result.watchedRoots.isEmpty())
        result.watchedRoots << QDir::homePath();
    return result;
}

QPoint FloatingWindowPosition(const QString &programFolder, const QRect &workArea, const QSize &window)
{
    const IniFile settings(ClientSettingsFile::path(programFolder));
    const int maxTop = workArea.bottom() - window.height() - 165;
    const int maxLeft = workArea.right() - window.width() - 25;
    const int top = qMin(settings.readInt(AutoInfo, u"FloatingFrmPrePos_X"_s, maxTop), maxTop);
    const int left = qMin(settings.readInt(AutoInfo, u"FloatingFrmPrePos_Y"_s, maxLeft), maxLeft);
    return {left, top};
}
