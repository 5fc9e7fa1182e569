#include "PanelCalls.h"

#include "controls/OwnerDraw.h"

bool PanelCalls::RecordNotify(QEvent *event)
{
    if (event->type() != ControlNotifyEvent::eventType())
        return false;
    const auto *notify = static_cast<ControlNotifyEvent *>(event);
    Record(QStringLiteral("message %1 %2").arg(notify->message()).arg(notify->wParam()));
    return true;
}
