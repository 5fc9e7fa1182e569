#include "UserHabits.h"

#include "ProfileSwitch.h"
#include "TSysMgr.h"
#include "platform/ClientSettingsFile.h"

#include <IniFile.h>

using namespace Qt::Literals::StringLiterals;

UserHabits UserHabits::Read(const QString &programFolder)
{
    const IniFile settings(ClientSettingsFile::path(programFolder));
    UserHabits habits;
    habits.outputPath = settings.readString(u"Output"_s, u"OutputPath"_s);
    habits.outputExe = settings.readString(u"Output"_s, u"OutputExe"_s);
    habits.delSrcfileAfterUpdate =
        ReadProfileSwitch(settings, u"AutoInfo"_s, u"DelSrcfileAfterUpdate"_s, true);
    habits.syncShowTemplateInfo =
        ReadProfileSwitch(settings, u"AutoInfo"_s, u"SyncShowTemplateInfo"_s, false);
    habits.delPrjAfterSavePla = ReadProfileSwitch(settings, u"AutoInfo"_s, u"DelPrjAfterSavePla"_s, false);
    return habits;
}

void UserHabits::WriteSwitches(const QString &programFolder) const
{
    IniFile settings(ClientSettingsFile::path(programFolder));
    settings.writeString(u"AutoInfo"_s, u"DelSrcfileAfterUpdate"_s, ProfileSwitchText(delSrcfileAfterUpdate));
    settings.writeString(u"AutoInfo"_s, u"SyncShowTemplateInfo"_s, ProfileSwitchText(syncShowTemplateInfo));
    settings.writeString(u"AutoInfo"_s, u"DelPrjAfterSavePla"_s, ProfileSwitchText(delPrjAfterSavePla));
}

bool ChoosePrintOutputFolder(TSysMgr &sysMgr, UserHabits &habits, const QString &folder)
{
    IniFile settings(ClientSettingsFile::path(sysMgr.programFolder()));
    const QString workFolder = settings.readString(u"AutoInfo"_s, u"FileLoadDir"_s);
    if (folder.compare(workFolder, Qt::CaseInsensitive) == 0)
        return false;
    settings.writeString(u"Output"_s, u"OutputPath"_s, folder);
    if (!habits.outputPath.isEmpty())
        sysMgr.RemoveExcludedPath(habits.outputPath);
    sysMgr.AddExcludedPath(folder);
    habits.outputPath = folder;
    return true;
}

void ChoosePrintProgram(const QString &programFolder, UserHabits &habits, const QString &program)
{
    IniFile(ClientSettingsFile::path(programFolder)).writeString(u"Output"_s, u"OutputExe"_s, program);
    habits.outputExe = program;
}
