#include "SystemInfo.h"

#include <QFile>
#include <QSet>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

#ifndef QELVO_VERSION
#error "QELVO_VERSION must name the version of the build"
#endif

namespace {

// File systems that live on a local disk partition.
const QSet<QByteArray> &diskFileSystems()
{
    static const QSet<QByteArray> types = {"ext2", "ext3",    "ext4",     "xfs",     "btrfs", "f2fs",
                                           "jfs",  "vfat",    "msdos",    "exfat",   "ntfs",  "ntfs3",
                                           "hfs",  "hfsplus", "reiserfs", "fuseblk", "nilfs2"};
    return types;
}

// Mount info escapes blanks, tabs, new lines and backslashes as \ooo.
QString unescape(const QByteArray &field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QFile::decodeName(out);
}

} // namespace

QStringList SystemInfo::fixedDrives()
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return fixedDrivesIn(file.readAll());
}

QStringList SystemInfo::fixedDrivesIn(const QByteArray &mountInfo)
{
    QStringList drives;
    QSet<QByteArray> seen;
    for (const QByteArray &line : mountInfo.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        const qsizetype separator = fields.indexOf("-");
        // id, parent, device, root, mount point, options, [optional...], "-", type, source, ...
        if (separator < 6 || fields.size() < separator + 3)
            continue;
        const QByteArray &device = fields[2];
        const QByteArray &root = fields[3];
        const QByteArray &type = fields[separator + 1];
        const QByteArray &source = fields[separator + 2];
        if (!diskFileSystems().contains(type) || !source.startsWith("/dev/"))
            continue;
        // A bind mount shows part of a file system already listed, or a single file.
        if (root != "/" && type != "btrfs")
            continue;
        if (seen.contains(device + ' ' + root))
            continue;
        seen.insert(device + ' ' + root);
        drives.append(unescape(fields[4]));
    }
    return drives;
}

QString SystemInfo::computerName()
{
    return QSysInfo::machineHostName();
}

QString SystemInfo::loginName()
{
    struct passwd entry;
    struct passwd *found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::geteuid(), &entry, buffer, sizeof(buffer), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"));
}

QString SystemInfo::buildVersion()
{
    QStringList parts = QStringLiteral(QELVO_VERSION).split(QLatin1Char('.'));
    while (parts.size() < 4)
        parts.append(QStringLiteral("0"));
    return parts.mid(0, 4).join(QLatin1Char('.'));
}
