#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TDataModule2;

// What the data browser's row commands (delete, rename, lock, sample states) take from the
// window: the login state, the window's numbered texts, the questions they ask and the
// window's answers to a changed list. The questions default to the client's own prompts;
// the window's answers do nothing until the window sets them.
struct RowCommandContext
{
    explicit RowCommandContext(TDataModule2 &data, QStringList formTexts);

    TDataModule2 &data;
    QStringList formTexts; // the window's Ary_Txt

    // The shell's question (TInformationFrm, kind 2) with its caption: true on OK.
    std::function<bool(const QString &text, const QString &caption)> confirm;
    // The input box (file-name keys): true on OK with the typed text in text.
    std::function<bool(const QString &caption, const QString &prompt, QString &text)> askText;
    // A warning with Yes and Cancel: true for Yes.
    std::function<bool(const QString &text)> askYesCancel;

    // WM_BROWSER_REFRESH to the window, then its row handler.
    std::function<void()> refreshList = [] {};
    // The current page reloaded and its row found again by key, the row handler run once.
    std::function<void(const QString &key)> returnToRow = [](const QString &) {};
    // WM_TASKS_CHANGED to the main tool-bar window.
    std::function<void()> tasksChanged = [] {};
    // WM_MESSAGES_CHANGED to the window.
    std::function<void()> messagesChanged = [] {};
    // The main window resets its quick buttons when they stand on this file.
    std::function<void(const QString &fileKey)> resetQuickButtonsFor = [](const QString &) {};
    // The operation message of the message centre about the row (PostOperationMessage):
    // row key, side word 'Plate' or 'Template', operation type, receiver, operation text.
    std::function<void(const QString &key, const QString &side, const QString &type, const QString &receiver,
                       const QString &text)>
        postOperationMessage =
            [](const QString &, const QString &, const QString &, const QString &, const QString &) {};
    // The peer notice of kind "Notice" with the message key to the receiver.
    std::function<void(const QString &messageKey, const QString &receiver)> notifyPeer =
        [](const QString &, const QString &) {};

    QString formText(int index) const { return formTexts.value(index); }
};
