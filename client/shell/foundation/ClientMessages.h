#pragma once

#include <QEvent>

class QObject;

// The client's messages between its own windows, all without parameters. Each number is
// the Qt event type that carries it (the numbers lie in Qt's user range).
enum ClientMessage : int
{
    // To the main window.
    WM_TASKS_CHANGED = 1135,
    WM_SUPPORT_BUTTON_UP = 1139,
    WM_ACCESSORY_WATCH_ON = 1145,
    WM_ACCESSORY_WATCH_OFF = 1146,
    WM_DRIVE_WATCH_ON = 1147,
    WM_DRIVE_WATCH_OFF = 1148,
    // To the data browser.
    WM_TASK_COUNT_SHOWN = 1265,
    WM_BROWSER_REFRESH = 1267,
    WM_MESSAGES_CHANGED = 1271,
    WM_LOCATE_FILE = 1274,
};

// Handles the message at once; false when there is no receiver or it did not handle it.
bool SendClientMessage(QObject *receiver, ClientMessage message);
// Queues the message for the receiver's event loop.
void PostClientMessage(QObject *receiver, ClientMessage message);
// The message an event carries, or 0 for any other event.
int ClientMessageOf(const QEvent *event);
