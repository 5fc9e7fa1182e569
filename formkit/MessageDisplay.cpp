#include "MessageDisplay.h"

#include "MessageBoxPresenter.h"
#include "TMsnForm.h"

#include <QGuiApplication>
#include <QScreen>

MessageDisplay::MessageDisplay(MessageBoxPresenter &boxes, TimerClock &clock) : boxes_(&boxes), clock_(&clock)
{
}

QRect MessageDisplay::workArea() const
{
    if (workArea_.isValid())
        return workArea_;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

TMsnForm *MessageDisplay::display(const QString &message, int kind, const ToastSettings &settings)
{
    if (kind == int(MessageKind::Error) || kind == int(MessageKind::Reminder)) {
        const auto boxKind = kind == int(MessageKind::Error) ? MessageBoxPresenter::BoxKind::Error
                                                             : MessageBoxPresenter::BoxKind::Warning;
        boxes_->showBox(boxKind, QStringLiteral("\n") + message);
        return nullptr;
    }
    auto *toast = new TMsnForm(*clock_);
    toast->loadTexts(language_);
    toast->showToast(message, kind, settings, workArea());
    return toast;
}
