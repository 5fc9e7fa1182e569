#pragma once

#include "CodePage.h"
#include "SystemSettings.h"

#include <QByteArray>
#include <QString>

// Passwords of the shared user table, kept as AES text under a key of their own for each
// user. Every program that stores or checks a password goes through this class, so all of
// them use the same key texts (from SystemSettings) and the same steps.
class StoredPassword
{
public:
    explicit StoredPassword(const SystemSettings &settings = SystemSettings(),
                            const CodePage &codePage = CodePage::system());

    // AES text (256-bit key) of the user code, its ASCII letters lower-cased, followed by
    // the salt, under the password key text. Codes that differ only in the case of ASCII
    // letters share one key.
    QString userKey(const QString &userCode) const;
    // AES text (256-bit key) of the password under the user's key.
    QString storedText(const QString &userCode, const QString &password) const;
    // True when the typed password gives exactly the stored text.
    bool check(const QString &userCode, const QString &password, const QString &storedText) const;

private:
    QByteArray m_salt;
    QByteArray m_passwordKey;
    CodePage m_codePage;
};
