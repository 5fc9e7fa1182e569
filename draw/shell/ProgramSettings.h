// The drawing program's user settings in Config/Log.ini: one section per setting, each
// with one key line and an empty line, in the order of the members below. A setting that
// cannot be read keeps its default; a text spacing or size of 0 counts as 30.
#pragma once

#include "kernel/ZqTypes.h"

#include <QString>

#include <functional>

class ToolSettingsFile;

struct ProgramSettings
{
    static constexpr const char *FileStem = "Log";

    COLORREF BKGClr = 0;
    COLORREF BaseClr = 0xFFFFFF;
    int TreeToolTopPos = 120;
    int TreeToolLeftPos = 5;
    int AutoLogin = 0;
    int RecordPass = 0;
    int UpData = 0;
    int TimeSaveSet = 132;
    // White like the elements: black text would vanish on the black drawing background.
    COLORREF TextColorSet = 0xFFFFFF;
    COLORREF JMColorSet = 0xFF00FF;
    int TextSpaceSet = 30;
    int TextSizeSet = 30;
    int ShowBasePtSet = 0;
    // Here the file holds the tools' own settings records (their sections as the tool libraries
    // register them, e.g. the punch holes' DKINFO_*).
    int bShowData = 0;
    int bEnglishPro = 0;
    int nMatMove = 50;
    int bBaseLine = 0;
    QString Fervo;
    QString CPMatListHideAllCol;
    QString PJMatListHideAllCol;
    int bIsMyKeyWord = 1;
    QString AllLoadDBIP;
    QString UsedStr;
    QString AllLoadDBName;
    int LineAutoAddPt = 0;
    QString HuaYangTemp;
    // Notches re-made by the pen's node editing: the half length (a decimal text; empty: half
    // the old notch's), the second and third notch texts and the colour (-1: the old notch's).
    QString NotchLength = QStringLiteral("3");
    QString NotchText2;
    QString NotchText3;
    int NotchLineProperty = -1;

    // Reads configFolder + "Log.ini" (the folder ends with a separator); every setting
    // keeps its default when the file cannot be opened. toolSettings reads the tools' records
    // from the same file.
    void Load(const QString &configFolder,
              const std::function<void(const ToolSettingsFile &)> &toolSettings = nullptr);
    // Writes the whole file anew, the tools' records through toolSettings at their place; false
    // when it cannot be created (the file stays).
    bool Save(const QString &configFolder,
              const std::function<void(ToolSettingsFile &)> &toolSettings = nullptr) const;
};
