#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The desktop's applications (.desktop files of the XDG application folders) from which a
// program per extension is chosen. Hidden entries, NoDisplay entries and entries that are
// not of type Application are left out.
struct DesktopApplication
{
    QString name;
    QString program; // the first word of Exec, without field codes
    QString desktopFile;
    QString icon; // Icon: a theme icon name or a picture path
};

namespace DesktopApplications {
DesktopApplication Parse(const QString &desktopFile);
// The applications of the given folders (by default the system's application folders);
// an id found in an earlier folder hides the same id in later ones.
QList<DesktopApplication> List(const QStringList &folders = {});
} // namespace DesktopApplications
