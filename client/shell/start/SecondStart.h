#pragma once

#include "HandOverBlock.h"

#include <QStringList>

// What a start does when another instance already holds the single-instance mutex.
class SecondStart
{
public:
    enum class Action
    {
        RunFullInstance,    // ReLog is set: a second full client
        WarnAlreadyRunning, // any argument count but two
        HandOver,           // exactly two arguments go to the running instance
    };

    // arguments: the command-line arguments without the program name.
    static Action decide(bool reLog, const QStringList &arguments);

    // Fills the hand-over block, sends WM_SHEET_REQUEST to the running main window and
    // keeps the block until that window has handled it. False, with nothing sent, when
    // there is no target window, an argument does not fit its slot or the block cannot
    // be made.
    static bool handOver(const HandOverBlock::Request &request, qint32 mainWindowHandle);
};
