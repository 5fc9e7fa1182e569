#pragma once

#include "InstallLayout.h"

#include <QStringList>

class MessageBoxPresenter;
class TMainFrm;

// The start of Stylewise: one instance per machine, the hand-over of a second start's two
// arguments to the running instance, the data module's start-up and login, then the main
// window until it closes. Returns the exit code.
class ClientStart
{
public:
    static constexpr const char *MutexName = "onlyoneinstance";
    static constexpr const char *ApplicationTitle = "KT development system";
    static constexpr const char *ReLogCaption = "KT development";

    // arguments: the command-line arguments without the program name.
    static int run(const QStringList &arguments, InstallLayout::Kind layout, MessageBoxPresenter &boxes);

    // The windows the main window opens that live beside it (settings centre, data browser,
    // work items, capture editor …), installed in the run's NeighbourWindows.
    static void wireNeighbourWindows(TMainFrm &window);

    // The already-running warning.
    static QString alreadyRunningText();
    // ReLog of the client's settings file in the program folder.
    static bool reLogSet(const QString &programFolder);
    // MainFrmHandle of SoftConfig.ini in the drive root.
    static qint32 mainWindowHandle();
};
