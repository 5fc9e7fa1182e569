/*
 * Reads and writes the login's ini file, keeping the connection values as AES texts under one key
 * text taken from the system settings. Reads and single-value writes go through IniFile, while
 * WriteConnectionSettings builds the file anew with CIniFile, so the login code, password and
 * language have to be written after it. The remembered password hangs on the stored user key text:
 * WriteLoginPass needs the same text that WriteLoginCode stores, or ReadLoginSettings derives a
 * different key.
 */
#include "SqlLogSettings.h"

#include "kernel/Aes.h"
#include "libs/sqldb/CIniFile.h"
#include "platform/IniFile.h"

#include <QFile>

namespace {

constexpr int KeyBits = 256;

// A missing or empty value stays empty and never reaches the cipher.
QString decipherOrEmpty(const QString &aesText, const QString &key)
{
    return aesText.isEmpty() ? QString() : Aes::StrInvCipher(aesText, key, KeyBits);
}

} // namespace

// The salt length is counted in QString characters of the shared key text, the same unit that
// size() and chopped() use when the user code is read.
SqlLogSettings::SqlLogSettings(QString configFolder, const SystemSettings &settings, LoginSecret secret)
    : m_configFolder(std::move(configFolder)), m_keyText(settings.passwordKeyText()),
      m_saltLength(settings.sharedKeyText().size()), m_secret(std::move(secret))
{
}

QString SqlLogSettings::path() const
{
    return m_configFolder + QLatin1String(FileStem) + QStringLiteral(".ini");
}

LoginValues SqlLogSettings::ReadLoginSettings(const QString &userCode) const
{
    LoginValues values;
    if (!QFile::exists(path()))
        return values;
    const IniFile file(path());
    const auto read = [&](const char *section, const char *key) {
        return file.readString(QLatin1String(section), QLatin1String(key));
    };
    values.server = decipherOrEmpty(read("SQLConnect", "DBIP"), m_keyText);
    values.database = decipherOrEmpty(read("SQLConnect", "DBName"), m_keyText);
    values.databaseUser = decipherOrEmpty(read("SQLConnect", "DBUser"), m_keyText);
    values.databasePassword = decipherOrEmpty(read("SQLConnect", "DBPass"), m_keyText);
    const QString userKey = read("LoginCode", "UserCode");
    // Without a stored key text both the user code and the password stay empty, since the
    // password's key is made from that text as it stands in the file, still enciphered.
    if (!userKey.isEmpty()) {
        const QString codeAndSalt = decipherOrEmpty(userKey, m_keyText);
        // The salt follows the code and is cut off the end: with a salt of 8 characters, a
        // deciphered text of 12 gives the first 4, and one of 8 or fewer falls back to the
        // caller's code.
        values.userCode = codeAndSalt.size() > m_saltLength ? codeAndSalt.chopped(m_saltLength) : userCode;
        // Read, not ReadOrCreate: a newly made secret could not decipher a password stored under
        // an earlier one.
        const QByteArray secret = m_secret.Read();
        if (!secret.isEmpty())
            values.userPassword =
                decipherOrEmpty(read("LoginPass", "UserPass"), LoginSecret::PasswordKey(secret, userKey));
    }
    return values;
}

QString SqlLogSettings::ReadLanguageChoice() const
{
    if (!QFile::exists(path()))
        return {};
    return IniFile(path()).readString(QStringLiteral("LANGUAGEVESION"), QStringLiteral("LanguageVesion"));
}

bool SqlLogSettings::WriteConnectionSettings(const LoginValues &values) const
{
    CIniFile file;
    file.SetPath(m_configFolder);
    file.SetName(QLatin1String(FileStem));
    if (!file.OpenIniFileForWrite())
        return false;
    file.WriteSection(QStringLiteral("SQLConnect"));
    const QString server = Aes::StrCipher(values.server, m_keyText, KeyBits);
    bool written = false;
    // The server's cipher text decides for all four values: when it is empty none is written and
    // the result is false, but the file is still closed below.
    if (!server.isEmpty()) {
        file.WriteItemString(QStringLiteral("DBIP"), server);
        file.WriteItemString(QStringLiteral("DBName"), Aes::StrCipher(values.database, m_keyText, KeyBits));
        file.WriteItemString(QStringLiteral("DBUser"),
                             Aes::StrCipher(values.databaseUser, m_keyText, KeyBits));
        file.WriteItemString(QStringLiteral("DBPass"),
                             Aes::StrCipher(values.databasePassword, m_keyText, KeyBits));
        written = true;
    }
    file.CloseIniFile();
    return written;
}

bool SqlLogSettings::WriteLoginCode(const QString &userKeyText) const
{
    return writeValue(QStringLiteral("LoginCode"), QStringLiteral("UserCode"), userKeyText);
}

// An empty password skips the secret and overwrites the stored value with an empty text, which
// reads back as no password. Otherwise the secret is made on first use, and without one nothing is
// written.
bool SqlLogSettings::WriteLoginPass(const QString &userKeyText, const QString &password) const
{
    QString stored;
    if (!password.isEmpty()) {
        const QByteArray secret = m_secret.ReadOrCreate();
        if (secret.isEmpty())
            return false;
        stored = Aes::StrCipher(password, LoginSecret::PasswordKey(secret, userKeyText), KeyBits);
    }
    return writeValue(QStringLiteral("LoginPass"), QStringLiteral("UserPass"), stored);
}

bool SqlLogSettings::WriteLanguageChoice(const QString &languageName) const
{
    return writeValue(QStringLiteral("LANGUAGEVESION"), QStringLiteral("LanguageVesion"), languageName);
}

bool SqlLogSettings::writeValue(const QString &section, const QString &key, const QString &value) const
{
    return IniFile(path()).writeString(section, key, value);
}
