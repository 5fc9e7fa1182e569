// The hand-over of a second start to the running drawing program: the arguments go into the
// 7172-byte named block "S_DATA" (fourteen zero-terminated UTF-16 slots of 256 units, then 4
// zero bytes), the running frame gets WM_OPEN_FILE_ARG (one file argument) or
// WM_OPEN_LAUNCH_ARGS (a launch by the client) as a sent message, and the second start ends
// when the frame has handled it. The password slots 1 and 3 stay empty.
#pragma once

#include "platform/WindowMessages.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace InstanceHandOver {

constexpr const char *BlockName = "S_DATA";
constexpr qsizetype BlockSize = 7172;
constexpr qsizetype SlotBytes = 512;
constexpr qsizetype SlotUnits = 256;

// The deciphered values of a launch command line.
struct LaunchValues
{
    QString databaseUser;
    QString userCode;
    QString server;
    QString catalog;
    // Set when the command line has the table, column and kind (eleven or more arguments).
    bool hasRecordValues = false;
    QString tableName;
    QString columnName;
    QString fileKind;
    QString templateKey;
};

enum class Outcome
{
    // Nothing was handed over: the start goes on on its own.
    NotHandedOver,
    // The frame has the arguments; the start ends (exit code 1).
    HandedOver,
    // The block could not be made or mapped (reported); the start ends (exit code 1).
    Failed,
};

// The message for the arguments: one argument is a file opened from the shell.
quint32 messageFor(const QStringList &arguments);
// arguments are the program's arguments without the program path; launch holds their
// deciphered values when they are a launch command line that could be read.
Outcome handOver(WindowHandle frame, quint32 message, const QStringList &arguments,
                 const std::optional<LaunchValues> &launch);

} // namespace InstanceHandOver
