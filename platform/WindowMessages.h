#pragma once

#include <QString>
#include <QtGlobal>

// Handle of a window that other programs may address: a positive 32-bit
// number, written as decimal text into settings files, command lines and
// memory blocks. 0 is no window.
using WindowHandle = qint32;

// One window message. Text that travels with a message (a trace text) is
// carried in the message itself, never as a pointer.
struct WindowMessage
{
    quint32 message = 0;
    qint64 wParam = 0;
    qint64 lParam = 0;
    QString text;
};

// Numbers of the messages that pass between the programs of the suite.
inline constexpr quint32 WM_SHEET_REQUEST = 1212;      // second client instance -> client main window
inline constexpr quint32 WM_SHEET_SHOWN = 1222;        // client -> drawing program main frame
inline constexpr quint32 WM_DRAW_CLOSE = 1223;         // client -> drawing program main frame
inline constexpr quint32 WM_DRAW_CLOSED = 1224;        // drawing program main frame -> client
inline constexpr quint32 WM_DRAW_CALLER = 1225;        // client -> drawing program main frame
inline constexpr quint32 WM_UPDATE_START = 2025;       // update client -> its own window
inline constexpr quint32 WM_UPDATE_AVAILABLE = 2026;   // update client -> caller
inline constexpr quint32 WM_UPDATE_NONE = 2027;        // update client -> caller
inline constexpr quint32 WM_UPDATE_UNREACHABLE = 2028; // update client -> caller
inline constexpr quint32 WM_OPEN_FILE_ARG = 11121;     // second drawing instance, one file argument
inline constexpr quint32 WM_OPEN_LAUNCH_ARGS = 11122;  // second drawing instance, a launch by the client
inline constexpr quint32 WM_TRACE_TEXT = 13605;        // statement text to the debug window
