#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Facts about this computer and this build.
class SystemInfo
{
public:
    // Mount points of the local disk file systems, the counterpart of fixed
    // drives: no pseudo, memory, optical or network file systems, each file
    // system once.
    static QStringList fixedDrives();
    // The same, from the text of a /proc/<pid>/mountinfo file.
    static QStringList fixedDrivesIn(const QByteArray &mountInfo);

    static QString computerName();
    // The name the current user logged in with.
    static QString loginName();
    // Version of this build as "major.minor.build.revision".
    static QString buildVersion();
};
