#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString folderFromEnvironment(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        return {};
    return QDir::cleanPath(QDir(AppPaths::withSlashes(value)).absolutePath());
}

QString executableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

QString join(const QString &folder, const QString &relative)
{
    const QString tail = AppPaths::withSlashes(relative);
    if (tail.isEmpty())
        return folder;
    if (folder.endsWith(QLatin1Char('/')))
        return folder + tail;
    return folder + QLatin1Char('/') + tail;
}

} // namespace

QString AppPaths::programFolder()
{
    const QString home = folderFromEnvironment("QELVO_HOME");
    if (!home.isEmpty())
        return home;
    const QString folder = executableFolder();
    return folder.isEmpty() ? QStringLiteral("/") : folder;
}

QString AppPaths::driveRoot()
{
    const QString root = folderFromEnvironment("QELVO_DRIVE_ROOT");
    if (!root.isEmpty())
        return root;
    const QString parent = programFolder().section(QLatin1Char('/'), 0, -2);
    return parent.isEmpty() ? QStringLiteral("/") : parent;
}

QString AppPaths::configFolder()
{
    return inProgramFolder(QStringLiteral("Config"));
}

QString AppPaths::inProgramFolder(const QString &relative)
{
    return join(programFolder(), relative);
}

QString AppPaths::inDriveRoot(const QString &relative)
{
    return join(driveRoot(), relative);
}

QString AppPaths::inConfigFolder(const QString &relative)
{
    return join(configFolder(), relative);
}

QString AppPaths::withSlashes(const QString &path)
{
    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}
