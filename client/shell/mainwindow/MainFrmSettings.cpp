/*
 * Carries the main window's settings between the ini file and a plain struct. Read takes the
 * folders and the position from the ini file and the two work habits from UserHabits, and caps the
 * position by the work area. WriteAtClose writes back only part of them, so the output folder and
 * the habits stay on disk as they are.
 */
#include "MainFrmSettings.h"

#include "MainFrmPlacement.h"
#include "PathText.h"
#include "UserHabits.h"
#include "platform/AppPaths.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"
#include "platform/ado/DatabaseSettings.h"

using namespace Qt::Literals::StringLiterals;

MainFrmSettings MainFrmSettings::Read(const QString &programFolder, const QRect &workArea,
                                      const QSize &window)
{
    const IniFile ini(ClientSettingsFile::path(programFolder));
    const UserHabits habits = UserHabits::Read(programFolder);
    MainFrmSettings settings;
    const QString output = ini.readString(u"Output"_s, u"OutputPath"_s);
    // An unset path skips the slash handling and stays empty, so a caller can still tell that no
    // folder was chosen.
    if (!output.isEmpty())
        settings.outputDir = WithOneTrailingSlash(AppPaths::withSlashes(output));
    settings.fileLoadDir = ini.readString(u"AutoInfo"_s, u"FileLoadDir"_s);
    settings.delPrjAfterSavePla = habits.delPrjAfterSavePla;
    settings.syncShowTemplateInfo = habits.syncShowTemplateInfo;
    const int maximumTop = MainFrmPlacement::maximumTop(workArea, window);
    const int maximumLeft = MainFrmPlacement::maximumLeft(workArea, window);
    // The maximum serves as both default and cap: with a maximum of 815, a missing value or 900
    // gives 815, while 300 stays. WriteAtClose uses the same pairing of keys, so both must change
    // together.
    settings.top = MainFrmPlacement::startValue(
        ini.readInt(u"AutoInfo"_s, u"FloatingFrmPrePos_X"_s, maximumTop), maximumTop);
    settings.left = MainFrmPlacement::startValue(
        ini.readInt(u"AutoInfo"_s, u"FloatingFrmPrePos_Y"_s, maximumLeft), maximumLeft);
    return settings;
}

void MainFrmSettings::WriteAtClose(const QString &programFolder, int loginMode) const
{
    IniFile ini(ClientSettingsFile::path(programFolder));
    ini.writeString(u"AutoInfo"_s, u"FileLoadDir"_s, fileLoadDir);
    ini.writeString(u"AutoInfo"_s, u"FloatingFrmPrePos_X"_s, QString::number(top));
    ini.writeString(u"AutoInfo"_s, u"FloatingFrmPrePos_Y"_s, QString::number(left));
    if (loginMode == 1 || loginMode == 2)
        ini.writeString(QLatin1String(DatabaseSettings::Section), u"LogType"_s,
                        loginMode == 1 ? u"1"_s : u"0"_s);
}
