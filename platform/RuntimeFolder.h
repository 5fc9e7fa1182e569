#pragma once

#include <QString>

// The per-user folder that holds the lock files and sockets of named objects
// (mutexes, window ports). It is created with mode 0700 and refused when it
// belongs to another user or is open to others.
class RuntimeFolder
{
public:
    // $XDG_RUNTIME_DIR/qelvo, else /tmp/qelvo-<uid>; empty when it cannot be made safe.
    static QString path();

    // Path of the entry for a named object: <folder>/<kind>-<encoded name>.
    // Empty when the folder is unusable.
    static QString entryPath(const QString &kind, const QString &name);

    // A file-name-safe form of an object name: letters, digits and "-._" stay,
    // everything else is percent-encoded (UTF-8); long names become a SHA-1 digest.
    static QByteArray encodedName(const QString &name);
};
