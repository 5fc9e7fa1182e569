#include "UserDataProtection.h"

#include "AnsiAesText.h"
#include "cipher/AES.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

#include <cctype>

namespace {

constexpr int KeyBytes = 32;
constexpr int SaltDigits = 32;

// Random bytes without a zero byte: the AES text ends its plain text and key at the first one.
QByteArray randomNonZeroBytes(int count)
{
    QByteArray bytes;
    while (bytes.size() < count) {
        const auto value = static_cast<char>(QRandomGenerator::system()->bounded(1, 256));
        bytes.append(value);
    }
    return bytes;
}

} // namespace

UserDataProtection::UserDataProtection(const QString &keyFolder) : m_keyFolder(keyFolder) {}

QString UserDataProtection::defaultKeyFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Qelvo");
}

QString UserDataProtection::keyFilePath() const
{
    return QDir(m_keyFolder).filePath(QStringLiteral("user-data.key"));
}

QByteArray UserDataProtection::key(bool create) const
{
    QFile existing(keyFilePath());
    if (existing.open(QIODevice::ReadOnly)) {
        const QByteArray key = QByteArray::fromHex(existing.readAll().trimmed());
        if (key.size() == KeyBytes && !key.contains('\0'))
            return key;
        if (!create)
            return {};
    }
    if (!create || !QDir().mkpath(m_keyFolder))
        return {};
    const QByteArray key = randomNonZeroBytes(KeyBytes);
    QSaveFile file(keyFilePath());
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(key.toHex() + '\n');
    if (!file.commit())
        return {};
    QFile::setPermissions(keyFilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return key;
}

QString UserDataProtection::protect(const QString &secret) const
{
    const QByteArray userKey = key(true);
    if (userKey.isEmpty())
        return {};
    const QByteArray salt = randomNonZeroBytes(SaltDigits / 2).toHex();
    return QLatin1String(Marker) + EncipherAesText(salt + secret.toUtf8(), userKey, AesKeySize256);
}

std::optional<QString> UserDataProtection::unprotect(const QString &protectedText) const
{
    if (!protectedText.startsWith(QLatin1String(Marker)))
        return std::nullopt;
    const QByteArray userKey = key(false);
    if (userKey.isEmpty())
        return std::nullopt;
    const std::optional<QByteArray> plain =
        DecipherAesText(protectedText.mid(int(qstrlen(Marker))), userKey, AesKeySize256);
    if (!plain || plain->size() < SaltDigits)
        return std::nullopt;
    const QByteArray salt = plain->left(SaltDigits);
    for (char digit : salt) {
        if (!std::isxdigit(static_cast<unsigned char>(digit)))
            return std::nullopt;
    }
    return QString::fromUtf8(plain->mid(SaltDigits));
}
