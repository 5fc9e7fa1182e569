#pragma once

#include <QString>

class TSysMgr;

// The user's habits on the settings centre's user-habits page, kept in softconfig.ini:
// section Output (print outputs) and section AutoInfo (switches of the main window).
struct UserHabits
{
    QString outputPath;
    QString outputExe;
    bool delSrcfileAfterUpdate = true;
    bool syncShowTemplateInfo = false;
    bool delPrjAfterSavePla = false;

    static UserHabits Read(const QString &programFolder);
    // Writes the three AutoInfo switches (the Output keys are written when chosen).
    void WriteSwitches(const QString &programFolder) const;
};

// Choosing the print-output folder: refused (false) when it is the work folder
// (AutoInfo FileLoadDir, compared without regard to case); otherwise writes OutputPath
// and moves the exclusion of the old folder to the new one.
bool ChoosePrintOutputFolder(TSysMgr &sysMgr, UserHabits &habits, const QString &folder);
// Writes the print program OutputExe.
void ChoosePrintProgram(const QString &programFolder, UserHabits &habits, const QString &program);
