/*
 * Keeps a random secret in a file and derives password keys from it. ReadOrCreate goes through
 * Read first and makes a file only when nothing stands at the path, while PasswordKey hashes the
 * secret its caller passes in. An empty array stands for failure in both reading methods.
 */
#include "LoginSecret.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <array>
#include <fcntl.h>
#include <unistd.h>

QString LoginSecret::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Qelvo/login.secret");
}

QByteArray LoginSecret::Read() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // One byte more than needed is requested, so a file of 33 bytes or more fails the size test
    // instead of passing as its first 32 bytes.
    const QByteArray secret = file.read(SecretBytes + 1);
    return secret.size() == SecretBytes ? secret : QByteArray();
}

QByteArray LoginSecret::ReadOrCreate() const
{
    const QByteArray existing = Read();
    // A file that exists but holds no valid secret is left as it is, and the result is empty.
    if (!existing.isEmpty() || QFileInfo::exists(m_path))
        return existing;
    if (!QDir().mkpath(QFileInfo(m_path).path()))
        return {};
    const int fd =
        ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // O_EXCL makes the open fail when another process created the file after the check above; that
    // file's secret is then used.
    if (fd < 0)
        return Read();
    std::array<quint32, SecretBytes / 4> words;
    QRandomGenerator::system()->generate(words.begin(), words.end());
    const QByteArray secret(reinterpret_cast<const char *>(words.data()), SecretBytes);
    const bool written =
        ::write(fd, secret.constData(), size_t(secret.size())) == secret.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        // A partly written file would pass the exists test on the next call and block a new secret
        // for good.
        QFile::remove(m_path);
        return {};
    }
    return secret;
}

QString LoginSecret::PasswordKey(const QByteArray &secret, const QString &userKeyText)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(secret);
    hash.addData(userKeyText.toUtf8());
    // The digest gives 64 hex digits; the first 32 are kept, which carry 128 of its 256 bits.
    return QString::fromLatin1(hash.result().toHex().left(SecretBytes));
}
