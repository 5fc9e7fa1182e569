#pragma once
// A stand-in for an outside program the code under test starts: it writes its arguments, one
// a line, into <path>.args (whole, through a temporary file), so a test reads exactly what
// was handed over.
#include <QDir>
#include <QFile>
#include <QFileInfo>

inline bool WriteRecordingProgram(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
               "mv \"$0.args.tmp\" \"$0.args\"\n");
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
