#include "ToolMessage.h"

QString ToolMessageName(ToolMessage message)
{
    static const char *names[kToolMessageCount] = {"LButtonDown", "LButtonUp", "MouseMove",
                                                   "RButtonDown", "RButtonUp", "LButtonDblClk",
                                                   "KeyDown",     "KeyUp",     "MouseWheel"};
    return QString::fromLatin1(names[static_cast<int>(message)]);
}

void ToolMouseHandlers::HandleMessage(ToolMessage message, unsigned flags, CZqPoint point)
{
    switch (message) {
    case ToolMessage::LButtonDown:
        HandleLButtonDown(flags, point);
        break;
    case ToolMessage::LButtonUp:
        HandleLButtonUp(flags, point);
        break;
    case ToolMessage::MouseMove:
        HandleMouseMove(flags, point);
        break;
    case ToolMessage::RButtonDown:
        HandleRButtonDown(flags, point);
        break;
    default:
        break;
    }
}
