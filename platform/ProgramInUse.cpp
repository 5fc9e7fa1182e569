#include "ProgramInUse.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

bool ProgramInUse(const QString &path)
{
    struct stat program;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &program) != 0)
        return false;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        const QByteArray folder = "/proc/" + entry.toLatin1();
        struct stat process;
        struct stat executable;
        if (::stat(folder.constData(), &process) == 0 && process.st_uid == ::getuid() &&
            ::stat((folder + "/exe").constData(), &executable) == 0 && executable.st_dev == program.st_dev &&
            executable.st_ino == program.st_ino)
            return true;
    }
    return false;
}
