#pragma once
// The hook through which the library and the drawing program send trace texts (the SQL of
// each statement) to the drawing program's trace window.
#include "platform/WindowMessages.h"

#include <QString>

// Makes window the target of the trace texts; 0 switches tracing off.
void AfxSetDeBugWnd(WindowHandle window);
// When a trace window is set and on is not 0, sends it WM_TRACE_TEXT with the text and waits
// until the window has handled it; otherwise does nothing.
void AfxQoTrace(QString text, int on);
