#pragma once

#include "platform/ado/ConnectionString.h"

#include <QString>

// The installation's database setting in the section MainDBConfig of the client's settings file in the
// program folder, shared with the report program: IPAddress (the server, or for the
// embedded database the folder of its files), DBUser and DBPassWord as AES text under the
// shared key text (128-bit key), Provider ("SQLite" or "PostgreSQL") and Database (the
// PostgreSQL database that holds the catalogs), both plain. Without
// a setting the client uses the embedded database in the folder "data" beside the
// program folder.
class DatabaseSettings
{
public:
    static constexpr const char *Section = "MainDBConfig";
    static constexpr const char *MainCatalog = "Brisk";
    static constexpr const char *PictureCatalog = "JQERPPICTUR";

    explicit DatabaseSettings(const QString &programFolder);

    // False with the reason when the setting names no usable provider or its enciphered
    // values do not decipher.
    bool load(QString *error);

    QString dataSource() const { return m_connection.dataSource(); }
    QString user() const { return m_connection.userId(); }
    QString password() const { return m_connection.password(); }
    // The connection to one catalog of the installation's database.
    qelvo::ado::ConnectionString connectionString(const QString &catalog) const;

    // The AES text form of a value as the setting stores it.
    static QString encipherValue(const QString &plain);
    // Empty with ok false when the text is no AES text of the shared key.
    static QString decipherValue(const QString &aesText, bool *ok);

private:
    QString m_programFolder;
    qelvo::ado::ConnectionString m_connection;
};
