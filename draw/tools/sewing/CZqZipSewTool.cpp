#include "CZqZipSewTool.h"

void CZqZipSewTool::HandleMessage(ToolMessage message, unsigned flags, CZqPoint point)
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
