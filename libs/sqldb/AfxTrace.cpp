/*
 * Keeps one window handle for the whole process and sends trace texts to it synchronously.
 */
#include "AfxTrace.h"

#include "platform/MessagePort.h"

namespace {

WindowHandle &traceWindow()
{
    // Starts at 0, so tracing is off until a window is set.
    static WindowHandle window = 0;
    return window;
}

} // namespace

void AfxSetDeBugWnd(WindowHandle window)
{
    traceWindow() = window;
}

void AfxQoTrace(QString text, int on)
{
    if (traceWindow() == 0 || on == 0)
        return;
    WindowMessage message;
    message.message = WM_TRACE_TEXT;
    message.text = text;
    MessagePort::SendMessage(traceWindow(), message);
}
