#pragma once

#include <QString>

#include <optional>

// The user's own data protection: a secret protected here can be read back only with the
// user's key, a random 256-bit AES key kept in a file that only the user may read (0600) in
// the user's configuration folder. The protected text is "qelvo-udp1:" followed by the AES
// text of a random salt and the secret, so equal secrets never give equal texts.
class UserDataProtection
{
public:
    static constexpr const char *Marker = "qelvo-udp1:";

    // The key file in the given folder; the default is the user's configuration folder.
    explicit UserDataProtection(const QString &keyFolder = defaultKeyFolder());

    static QString defaultKeyFolder();
    QString keyFilePath() const;

    // Empty when no key can be made or kept.
    QString protect(const QString &secret) const;
    // Nothing for a text that is not protected or was protected under another key.
    std::optional<QString> unprotect(const QString &protectedText) const;

private:
    // The key, made and stored on first use when create is set; empty when there is none.
    QByteArray key(bool create) const;

    QString m_keyFolder;
};
