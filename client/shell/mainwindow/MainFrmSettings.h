#pragma once

#include <QRect>
#include <QSize>
#include <QString>

// The main window's settings in softconfig.ini of the program folder: the print-output
// folder (section Output) and the position and work habits of section AutoInfo.
struct MainFrmSettings
{
    // OutputPath with exactly one trailing "/"; empty when not set.
    QString outputDir;
    QString fileLoadDir;
    bool delPrjAfterSavePla = false;
    bool syncShowTemplateInfo = false;
    // FloatingFrmPrePos_X holds the Top, FloatingFrmPrePos_Y the Left.
    int top = 0;
    int left = 0;

    static MainFrmSettings Read(const QString &programFolder, const QRect &workArea, const QSize &window);
    // What the window writes when it closes: FileLoadDir, the position and LogType of
    // section MainDBConfig (1 for login mode 1, 0 for mode 2, untouched otherwise).
    void WriteAtClose(const QString &programFolder, int loginMode) const;
};
