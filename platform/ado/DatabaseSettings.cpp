/*
 * Reads the database section of the client's settings file into a connection string that lacks its
 * catalog. load() has to succeed first; connectionString() then adds a catalog for each caller.
 * Address, user and password are stored enciphered, provider and database name as plain text.
 */
#include "DatabaseSettings.h"

#include "cipher/AES.h"
#include "platform/AnsiAesText.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"
#include "platform/SystemSettings.h"

#include <QDir>

DatabaseSettings::DatabaseSettings(const QString &programFolder) : m_programFolder(programFolder) {}

// error must not be null. When it returns false, m_connection may already be partly changed.
bool DatabaseSettings::load(QString *error)
{
    const IniFile ini(ClientSettingsFile::path(m_programFolder));
    const QString section = QLatin1String(Section);
    const QString providerText =
        ini.readString(section, QStringLiteral("Provider"), QStringLiteral("SQLite"));
    bool known = false;
    for (const auto provider : {qelvo::ado::Provider::SQLite, qelvo::ado::Provider::PostgreSQL}) {
        if (providerText.compare(qelvo::ado::ConnectionString::providerName(provider), Qt::CaseInsensitive) ==
            0) {
            m_connection.setProvider(provider);
            known = true;
        }
    }
    if (!known) {
        *error = QStringLiteral("The provider \"%1\" of %2 is not available; available: %3")
                     .arg(providerText, ini.path(), qelvo::ado::ConnectionString::availableProviders());
        return false;
    }

    bool ok = true;
    const auto value = [&](const char *key) {
        const QString stored = ini.readString(section, QLatin1String(key));
        // A missing or empty entry is not an error and stays empty; only text that cannot be
        // deciphered clears ok.
        if (stored.isEmpty())
            return QString();
        bool valueOk = false;
        const QString plain = decipherValue(stored, &valueOk);
        if (!valueOk) {
            ok = false;
            *error = QStringLiteral("The value %1 of the section %2 in %3 is no enciphered text")
                         .arg(QLatin1String(key), section, ini.path());
        }
        return plain;
    };
    // All three are read before ok is checked, so with several bad values the error names the last
    // one.
    QString source = value("IPAddress");
    m_connection.setUserId(value("DBUser"));
    m_connection.setPassword(value("DBPassWord"));
    if (!ok)
        return false;
    // With the program in /opt/app the default folder is /opt/data. For PostgreSQL an empty
    // address stays empty.
    if (source.isEmpty() && m_connection.provider() == qelvo::ado::Provider::SQLite)
        source = QDir::cleanPath(m_programFolder + QStringLiteral("/../data"));
    m_connection.setDataSource(source);
    m_connection.setDatabase(ini.readString(section, QStringLiteral("Database")));
    return true;
}

qelvo::ado::ConnectionString DatabaseSettings::connectionString(const QString &catalog) const
{
    // A copy, so the loaded settings serve several catalogs.
    qelvo::ado::ConnectionString result = m_connection;
    result.setCatalog(catalog);
    return result;
}

QString DatabaseSettings::encipherValue(const QString &plain)
{
    // Key and key size must match those in decipherValue(), or stored values can no longer be
    // read.
    return EncipherAnsiText(plain, SystemSettings().sharedKeyText(), AesKeySize128);
}

QString DatabaseSettings::decipherValue(const QString &aesText, bool *ok)
{
    const std::optional<QString> plain =
        DecipherAnsiText(aesText, SystemSettings().sharedKeyText(), AesKeySize128);
    *ok = plain.has_value();
    // Failure gives an empty string, so ok is what tells it from an empty value.
    return plain.value_or(QString());
}
