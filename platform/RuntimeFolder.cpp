#include "RuntimeFolder.h"

#include <QCryptographicHash>
#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype MaxEncodedName = 180;

bool makePrivateFolder(const QByteArray &folder)
{
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    if (::lstat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if ((st.st_mode & 0077) != 0 && ::chmod(folder.constData(), 0700) != 0)
        return false;
    return true;
}

} // namespace

QString RuntimeFolder::path()
{
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    QByteArray base = !xdg.isEmpty() && QDir(QString::fromLocal8Bit(xdg)).exists()
                          ? xdg + "/qelvo"
                          : "/tmp/qelvo-" + QByteArray::number(::geteuid());
    if (!makePrivateFolder(base))
        return {};
    return QString::fromLocal8Bit(base);
}

QString RuntimeFolder::entryPath(const QString &kind, const QString &name)
{
    const QString folder = path();
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + kind + QLatin1Char('-') + QString::fromLatin1(encodedName(name));
}

QByteArray RuntimeFolder::encodedName(const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    QByteArray encoded = utf8.toPercentEncoding(QByteArray(), QByteArray("~"));
    if (encoded.size() > MaxEncodedName)
        encoded = "sha1-" + QCryptographicHash::hash(utf8, QCryptographicHash::Sha1).toHex();
    return encoded;
}
