// The user's own secret that keys the remembered password of the login file: random bytes in
// a file of the user's configuration folder, readable by the user only, so the login file
// alone does not give the password away.
#pragma once

#include <QByteArray>
#include <QString>

class LoginSecret
{
public:
    static constexpr int SecretBytes = 32;

    // The secret file of the user's configuration folder.
    static QString DefaultPath();

    explicit LoginSecret(QString path = DefaultPath()) : m_path(std::move(path)) {}

    const QString &path() const { return m_path; }
    // The secret; empty when the file is missing or damaged.
    QByteArray Read() const;
    // The secret, made first when there is none: the file is created with mode 0600 before
    // anything is written to it. Empty when it cannot be made.
    QByteArray ReadOrCreate() const;
    // The key text of the remembered password of the user with that key text.
    static QString PasswordKey(const QByteArray &secret, const QString &userKeyText);

private:
    QString m_path;
};
