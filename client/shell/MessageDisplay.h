#pragma once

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
    // Captions of new toasts (their language texts), by caption index.
    void setToastCaptions(const QStringList &captions) { captions_ = captions; }
    // The work area of new toasts; the primary screen's available area when unset.
    void setWorkArea(const QRect &workArea) { workArea_ = workArea; }

    // Returns the new toast, or nullptr when a modal box was shown.
    TMsnForm *display(const QString &message, int kind, const ToastSettings &settings);

private:
    QRect workArea() const;

    MessageBoxPresenter *boxes_;
    TimerClock *clock_;
    QStringList captions_;
    QRect workArea_;
};
