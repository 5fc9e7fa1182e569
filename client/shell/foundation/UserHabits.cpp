#include "UserHabits.h"

#include "TSysMgr.h"
#include "platform/ClientSettingsFile.h"

#include <IniFile.h>

using namespace Qt::Literals::StringLiterals;

namespace {
bool readSwitch(const IniFile &settings, const QString &key, bool fallback)
{
    const QString text = settings.readString(u"AutoInfo"_s, key).trimmed();
    if (text.isEmpty())
        return fallback;
    if (text.compare(u"true"_s, Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(u"false"_s, Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number != 0 : fallback;
}

QString switchText(bool value)
{
    return value ? u"1"_s : u"0"_s;
}
} // namespace

UserHabits UserHabits::Read(const QString &programFolder)
{
    const IniFile settings(ClientSettingsFile::path(programFolder));
    UserHabits habits;
    habits.outputPath = settings.readString(u"Output"_s, u"OutputPath"_s);
    habits.outputExe = settings.readString(u"Output"_s, u"OutputExe"_s);
    habits.delSrcfileAfterUpdate = readSwitch(settings, u"DelSrcfileAfterUpdate"_s, true);
    habits.syncShowTemplateInfo = readSwitch(settings, u"SyncShowTemplateInfo"_s, false);
    habits.delPrjAfterSavePla = readSwitch(settings, u"DelPrjAfterSavePla"_s, false);
    return habits;
}

void UserHabits::WriteSwitches(const QString &programFolder) const
{
    IniFile settings(ClientSettingsFile::path(programFolder));
    settings.writeString(u"AutoInfo"_s, u"DelSrcfileAfterUpdate"_s, switchText(delSrcfileAfterUpdate));
    settings.writeString(u"AutoInfo"_s, u"SyncShowTemplateInfo"_s, switchText(syncShowTemplateInfo));
    settings.writeString(u"AutoInfo"_s, u"DelPrjAfterSavePla"_s, switchText(delPrjAfterSavePla));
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
