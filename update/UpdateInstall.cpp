#include "UpdateInstall.h"

#include "UpdateTarget.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <sys/stat.h>

namespace {

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

QString checksumText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QStringLiteral("sha256:") + QString::fromLatin1(hash.result().toHex());
}

bool renamePath(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Settings files may hold key texts and logins: a new one is its owner's alone.
mode_t newFileMode(const QString &relative, const QString &path)
{
    if (relative.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive))
        return 0600;
    QFile file(path);
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(4) : QByteArray();
    return head.startsWith("\x7f"
                           "ELF") ||
                   head.startsWith("#!")
               ? 0755
               : 0644;
}

} // namespace

UpdateInstall::UpdateInstall(const QString &programFolder, const QString &ownFileName)
    : m_programFolder(programFolder), m_ownFileName(ownFileName)
{
}

QString UpdateInstall::updateFolder(const QString &name) const
{
    return m_programFolder + QStringLiteral("/Update/") + name;
}

QString UpdateInstall::listPath() const
{
    return updateFolder(QStringLiteral("UpdateList.dat"));
}

QString UpdateInstall::stagedListPath() const
{
    return updateFolder(QStringLiteral("Staging/UpdateList.dat"));
}

bool UpdateInstall::begin(QString *error)
{
    discard();
    if (!QDir().mkpath(updateFolder(QStringLiteral("Staging/files"))))
        return fail(error, QStringLiteral("无法建立文件夹"));
    return true;
}

QString UpdateInstall::stage(const QString &relative, QString *error)
{
    const QString path = updateFolder(QStringLiteral("Staging/files/")) + relative;
    if (!QDir().mkpath(QFileInfo(path).path())) {
        fail(error, QStringLiteral("无法建立文件夹"));
        return {};
    }
    m_staged.insert(relative, path);
    return path;
}

void UpdateInstall::setFileTime(const QString &relative, const QDateTime &time)
{
    QFile file(m_staged.value(relative));
    if (time.isValid() && file.open(QIODevice::ReadWrite))
        file.setFileTime(time, QFileDevice::FileModificationTime);
}

bool UpdateInstall::verify(const QList<TUpdateListItem> &newList, bool requireChecksums, QString *error) const
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    for (auto staged = m_staged.cbegin(); staged != m_staged.cend(); ++staged) {
        const auto entry = std::find_if(newList.cbegin(), newList.cend(), [&](const TUpdateListItem &item) {
            return UpdateRelativePath(item.ulFileName, item.ulSubFolder, m_ownFileName, nullptr) ==
                   staged.key();
        });
        if (entry == newList.cend()) {
            if (requireChecksums)
                return fail(error, QStringLiteral("更新列表中没有文件 %1").arg(staged.key()));
            continue;
        }
        // Columns 4 and 5 are the server's own; a byte size and a "sha256:" there are checked.
        const QString size = entry->ulColumn4.trimmed();
        const QString checksum = entry->ulColumn5.trimmed();
        const bool hasSize = digits.match(size).hasMatch();
        const bool hasChecksum = checksum.startsWith(QStringLiteral("sha256:"), Qt::CaseInsensitive);
        if (requireChecksums && (!hasSize || !hasChecksum))
            return fail(error,
                        QStringLiteral("更新列表没有给出文件 %1 的字节数和 sha256 校验值").arg(staged.key()));
        if ((hasSize && size != QString::number(QFileInfo(staged.value()).size())) ||
            (hasChecksum && checksum.compare(checksumText(staged.value()), Qt::CaseInsensitive) != 0))
            return fail(error, QStringLiteral("文件 %1 与更新列表中的字节数或校验值不符").arg(staged.key()));
    }
    return true;
}

bool UpdateInstall::installOne(const QString &relative, const QString &staged, QList<Installed> &done,
                               QString *error)
{
    const QString target = m_programFolder + QLatin1Char('/') + relative;
    if (!ResolvesInside(m_programFolder, target))
        return fail(error, QStringLiteral("%1 不在程序文件夹内").arg(relative));
    if (!QDir().mkpath(QFileInfo(target).path()))
        return fail(error, QStringLiteral("无法建立文件夹"));
    struct stat existing;
    const bool replaces = ::lstat(QFile::encodeName(target).constData(), &existing) == 0;
    const mode_t mode =
        replaces && S_ISREG(existing.st_mode) ? (existing.st_mode & 07777) : newFileMode(relative, staged);
    Installed step{target, {}};
    if (replaces) {
        step.backup = updateFolder(QStringLiteral("Backup/")) + relative;
        if (!QDir().mkpath(QFileInfo(step.backup).path()) || !renamePath(target, step.backup))
            return fail(error, QStringLiteral("无法移开原有的 %1").arg(relative));
    }
    if (!renamePath(staged, target)) {
        if (replaces)
            renamePath(step.backup, target);
        return fail(error, QStringLiteral("无法替换 %1").arg(relative));
    }
    done.append(step);
    ::chmod(QFile::encodeName(target).constData(), mode);
    return true;
}

void UpdateInstall::rollBack(const QList<Installed> &done)
{
    for (auto step = done.crbegin(); step != done.crend(); ++step) {
        QFile::remove(step->target);
        if (!step->backup.isEmpty())
            renamePath(step->backup, step->target);
    }
}

bool UpdateInstall::install(QString *error)
{
    QList<Installed> done;
    for (auto staged = m_staged.cbegin(); staged != m_staged.cend(); ++staged) {
        if (!installOne(staged.key(), staged.value(), done, error)) {
            rollBack(done);
            discard();
            return false;
        }
    }
    if (!renamePath(stagedListPath(), listPath())) {
        rollBack(done);
        discard();
        return fail(error, QStringLiteral("无法写入更新列表"));
    }
    discard();
    QDir(updateFolder(QStringLiteral("Backup"))).removeRecursively();
    return true;
}

void UpdateInstall::discard()
{
    m_staged.clear();
    QDir(updateFolder(QStringLiteral("Staging"))).removeRecursively();
}
