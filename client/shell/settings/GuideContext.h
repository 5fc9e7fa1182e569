#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TDataModule2;
class TSysMgr;

// The dialogs that the settings centre asks through (tests answer them). Folder choices
// and Yes/Cancel confirmations go through the run's NeighbourWindows.
struct GuideDialogs
{
    // A program chosen from the desktop's applications or by path; empty when cancelled.
    std::function<QString(const QString &title)> chooseProgram;
    // A picture file chosen in the folder (title, folder, filter); empty when cancelled.
    std::function<QString(const QString &title, const QString &folder, const QString &filter)> choosePicture;
    // The program proposal when a type is saved: true on OK.
    std::function<bool(const QString &text, const QString &headline)> proposeProgram;
    // A question with Yes and No: true for Yes.
    std::function<bool(const QString &text)> askYesNo;
    // Opens a folder in the file manager.
    std::function<void(const QString &folder)> openFolder;
    // Writes the language file of every form of the client while it keeps running; empty
    // where no export is wired in (the button is then disabled).
    std::function<void()> writeLanguageFiles;

    // The program's own dialogs.
    static GuideDialogs standard();
};

// What the pages of the settings centre work on: the login state with its connection, the
// service object, the window texts and the dialogs.
struct GuideContext
{
    TDataModule2 &module;
    TSysMgr &sysMgr;
    const QStringList &texts;
    GuideDialogs &dialogs;

    QString text(int index) const { return texts.value(index); }
    void warn(int index) const;
    void reportDatabaseError() const;
};
