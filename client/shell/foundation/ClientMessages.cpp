#include "ClientMessages.h"

#include <QCoreApplication>

namespace {
constexpr int Messages[] = {WM_TASKS_CHANGED,       WM_SUPPORT_BUTTON_UP, WM_ACCESSORY_WATCH_ON,
                            WM_ACCESSORY_WATCH_OFF, WM_DRIVE_WATCH_ON,    WM_DRIVE_WATCH_OFF,
                            WM_TASK_COUNT_SHOWN,    WM_BROWSER_REFRESH,   WM_MESSAGES_CHANGED,
                            WM_LOCATE_FILE};
} // namespace

bool SendClientMessage(QObject *receiver, ClientMessage message)
{
    if (!receiver)
        return false;
    QEvent event(static_cast<QEvent::Type>(message));
    return QCoreApplication::sendEvent(receiver, &event);
}

void PostClientMessage(QObject *receiver, ClientMessage message)
{
    if (receiver)
        QCoreApplication::postEvent(receiver, new QEvent(static_cast<QEvent::Type>(message)));
}

int ClientMessageOf(const QEvent *event)
{
    const int type = event->type();
    for (const int message : Messages) {
        if (message == type)
            return type;
    }
    return 0;
}
