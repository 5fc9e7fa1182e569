// The login's settings file Config/SqlLog.ini: the connection values as AES texts under the
// password key text, the user's key text and the remembered password, and the language choice.
// The file is the user's own (mode 0600 from its creation). The remembered password is an AES
// text under a key made from the user's login secret (LoginSecret) and the user's key text, so
// the file alone does not give it.
#pragma once

#include "LoginSecret.h"

#include "platform/SystemSettings.h"

#include <QString>

struct LoginValues
{
    QString server;
    QString database;
    QString databaseUser;
    QString databasePassword;
    QString userCode;
    QString userPassword;
};

class SqlLogSettings
{
public:
    static constexpr const char *FileStem = "SqlLog";

    // configFolder ends with a separator.
    SqlLogSettings(QString configFolder, const SystemSettings &settings = SystemSettings(),
                   LoginSecret secret = LoginSecret());

    QString path() const;

    // The six values; userCode stays as given when the stored key text deciphers to no more
    // than the salt; the password is empty without the login secret. All empty when the file
    // cannot be opened.
    LoginValues ReadLoginSettings(const QString &userCode) const;
    // "" when the file or the value is missing.
    QString ReadLanguageChoice() const;

    // Writes the file anew with the four connection values (every other section is gone).
    bool WriteConnectionSettings(const LoginValues &values) const;
    // Each writes one value into the file, making it when missing.
    bool WriteLoginCode(const QString &userKeyText) const;
    // The password remembered for the user of that key text; an empty one forgets it.
    bool WriteLoginPass(const QString &userKeyText, const QString &password) const;
    bool WriteLanguageChoice(const QString &languageName) const;

private:
    bool writeValue(const QString &section, const QString &key, const QString &value) const;

    QString m_configFolder;
    QString m_keyText;
    qsizetype m_saltLength;
    LoginSecret m_secret;
};
