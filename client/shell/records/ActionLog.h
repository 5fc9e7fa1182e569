#pragma once

#include <QString>

// Writes one row of the action log QoLogManager for the user's action. With isFile set,
// nameOrPath is a file on disk: its name is logged with its creation and last-write times;
// otherwise the name is logged with the server's time as start and end.
void WriteActionLog(const QString &nameOrPath, const QString &moveType, const QString &description,
                    bool isFile, const QString &fileKey, const QString &person);
