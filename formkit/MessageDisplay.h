#pragma once

#include "FormLanguage.h"
#include "ToastSettings.h"

#include <QRect>
#include <QStringList>
#include <functional>

class MessageBoxPresenter;
class TimerClock;
class TMsnForm;

// Turns a message and a display kind into a modal box (errors and warnings) or a
// toast (information and system messages).
class MessageDisplay
{
public:
    MessageDisplay(MessageBoxPresenter &boxes, TimerClock &clock);

    void setBoxPresenter(MessageBoxPresenter &boxes) { boxes_ = &boxes; }
    void setClock(TimerClock &clock) { clock_ = &clock; }
    // The language file of new toasts (their captions and texts).
    void setLanguage(const FormLanguage &language) { language_ = language; }
    // The work area of new toasts; the primary screen's available area when unset.
    void setWorkArea(const QRect &workArea) { workArea_ = workArea; }

    // Returns the new toast, or nullptr when a modal box was shown.
    TMsnForm *display(const QString &message, int kind, const ToastSettings &settings);

private:
    QRect workArea() const;

    MessageBoxPresenter *boxes_;
    TimerClock *clock_;
    FormLanguage language_;
    QRect workArea_;
};
