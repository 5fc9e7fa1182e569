#pragma once

#include "ReportDataModule2.h"
#include "ReportMainFrm.h"

#include <QStringList>
#include <functional>

class MessageBoxPresenter;
class ReportPreviewPresenter;
class ReportPrompts;

// What the report program's start runs on: the program folder, the boxes and questions, the
// login window's run, the preview of prints and the printing window's main loop. The program passes the
// real ones; tests pass recorders and scripted runs.
struct ReporterEnvironment
{
    QString programFolder;
    MessageBoxPresenter *boxes = nullptr;
    ReportPrompts *prompts = nullptr;
    // The folder of the user's data protection key; the user's configuration folder when empty.
    QString protectionFolder;
    TDataModule2::LoginRunner runLogin;
    // Where the printing window shows its prints; without one its print command stays disabled.
    ReportPreviewPresenter *preview = nullptr;
    // Shows the printing window and runs until it closes.
    std::function<void(TMainFrm &)> runMainLoop;
};

// The start of "reporter" with the program's arguments (without the program name); the
// process's exit code.
int ReporterMain(const QStringList &arguments, const ReporterEnvironment &environment);
