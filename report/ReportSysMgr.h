#pragma once

#include "MessageDisplay.h"
#include "QtTimerClock.h"
#include "ToastSettings.h"

#include <QStringList>

class FormLanguage;
class MessageBoxPresenter;
class TMsnForm;

// The report program's message catalogue and pop-ups: one object for the whole run, made by
// the program's start and handed to every window that shows a message.
class TSysMgr
{
public:
    static constexpr int TextCount = 11;

    explicit TSysMgr(MessageBoxPresenter &boxes);

    static QStringList builtInTexts();

    // Catalogue text by number; empty outside the catalogue.
    QString Text(int index) const;
    // The built-in texts, overlaid from the language file of "TSysMgr" (written first in
    // export mode); the language serves the toasts from now on.
    void SetLanguageArr(const FormLanguage &language);
    QString DeletedConfirm() const;
    QString DeletedConfirm(const QString &itemName) const;

    // style 0 information toast, 1 warning box, 2 error box, any other the fourth kind of toast.
    TMsnForm *ShowMSNPop(int style, int position, const QString &message, int delaySeconds);
    TMsnForm *SuccessMSNPop(const QString &message);
    void WarningMSNPop(const QString &message);
    void ErrorMSNPop(const QString &message);
    // The program's own pop-ups: an empty success text is text 0, an empty error text text 1.
    TMsnForm *SuccessPop(const QString &message = {});
    void WarningPop(const QString &message);
    void ErrorPop(const QString &message = {});
    // A modal information box, the text after a line break.
    void InformationBox(const QString &message);

    MessageDisplay &messageDisplay() { return display_; }
    MessageBoxPresenter &boxes() { return *boxes_; }
    void setBoxPresenter(MessageBoxPresenter &boxes);
    const ToastSettings &toastSettings() const { return toast_; }

private:
    QStringList Ary_Txt;
    MessageBoxPresenter *boxes_;
    QtTimerClock clock_;
    MessageDisplay display_;
    ToastSettings toast_;
};
