#pragma once

#include <QString>

class CodePage;

// What the own login keeps in the section Tallyprint of softconfig.ini: the last user code
// (LogName), the last account set (LogDB) and the password (LogPaswrd), which is kept only
// under the user's data protection. A pair of an older version (LogUsrCode, the user's key
// text, and LogPaswrd, the password's AES text under it) is still read, and replaced by the
// protected form at the next login.
class RememberedLogin
{
public:
    static constexpr const char *Section = "Tallyprint";

    RememberedLogin(const QString &settingsFile, const QString &protectionFolder);

    QString userCode() const;
    QString accountSet() const;
    // The remembered password, empty when none can be read.
    QString password() const;
    QString language() const;

    void remember(const QString &userCode, const QString &accountSet, const QString &password,
                  const QString &language) const;

private:
    QString m_settingsFile;
    QString m_protectionFolder;
};
