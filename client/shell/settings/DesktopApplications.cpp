/*
 * Turns .desktop files into a list of programs that can be started. List walks the folders in
 * order and hands each new file name to Parse, which reads the main group and returns an entry
 * with an empty program when the file is unreadable or unsuitable. List takes that empty program
 * as the sign to leave the entry out.
 */
#include "DesktopApplications.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

DesktopApplication DesktopApplications::Parse(const QString &desktopFile)
{
    DesktopApplication application;
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return application;
    bool inEntry = false;
    bool shown = true;
    QString type;
    QString exec;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            // Other groups, such as those for extra actions, may have a Name and Exec of their
            // own, which must not replace the main ones.
            inEntry = line == u"[Desktop Entry]"_s;
            continue;
        }
        // Splits at the first "=", so later ones stay in the value. Keys are compared whole:
        // "Name[de]" doesn't match, and the untranslated name is kept.
        const qsizetype equals = line.indexOf(u'=');
        if (!inEntry || equals <= 0 || line.startsWith(u'#'))
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == u"Name"_s)
            application.name = value;
        else if (key == u"Exec"_s)
            exec = value;
        else if (key == u"Icon"_s)
            application.icon = value;
        else if (key == u"Type"_s)
            type = value;
        else if ((key == u"Hidden"_s || key == u"NoDisplay"_s) && value == u"true"_s)
            shown = false;
    }
    // splitCommand honours double quotes: "/opt/My App/run" %f, with the path quoted, gives
    // /opt/My App/run as the first word.
    const QStringList words = QProcess::splitCommand(exec);
    if (!shown || type != u"Application"_s || words.isEmpty() || application.name.isEmpty())
        return {};
    application.program = words.first();
    application.desktopFile = desktopFile;
    return application;
}

QList<DesktopApplication> DesktopApplications::List(const QStringList &folders)
{
    const QStringList searched =
        folders.isEmpty() ? QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation) : folders;
    QList<DesktopApplication> applications;
    QSet<QString> seen;
    for (const QString &folder : searched) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList({u"*.desktop"_s}, QDir::Files, QDir::Name)) {
            if (seen.contains(name))
                continue;
            // Recorded before parsing, so a hidden or unsuitable file in an earlier folder still
            // suppresses the same name in later ones.
            seen.insert(name);
            const DesktopApplication application = Parse(dir.filePath(name));
            if (!application.program.isEmpty())
                applications.append(application);
        }
    }
    return applications;
}
