#include "FileWriters.h"

#include "platform/FileLock.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

// A read lease is granted only while no process has the file open for writing.
bool IsFileOpenForWriting(const QString &path)
{
    if (FileLock::isHeld(path))
        return true;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    bool writing = false;
    // A writer opening the file while the lease is held breaks it with a signal; SIGURG is
    // ignored by default, where the default SIGIO would end the program.
    ::fcntl(fd, F_SETSIG, SIGURG);
    if (::fcntl(fd, F_SETLEASE, F_RDLCK) == 0)
        ::fcntl(fd, F_SETLEASE, F_UNLCK);
    else
        writing = errno == EAGAIN || errno == EBUSY;
    ::close(fd);
    return writing;
}
