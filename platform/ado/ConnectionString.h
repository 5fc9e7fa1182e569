#pragma once

#include <QString>

namespace qelvo::ado {

enum class Provider
{
    SQLite,
    PostgreSQL,
};

// A connection string in the ADO form "Provider=...;Data Source=...;Initial Catalog=...;
// User ID=...;Password=...;". Keys are case-insensitive; unknown keys are ignored.
class ConnectionString
{
public:
    static constexpr const char *defaultPostgresDatabase = "qelvo";

    // Parses the text; false with a reason in error when the text is malformed or names a
    // provider that is not available.
    static bool parse(const QString &text, ConnectionString &out, QString *error);
    // Reads a libpq-style "host=... port=... dbname=... user=... password=..." text.
    static bool fromLibpq(const QString &text, ConnectionString &out, QString *error);

    static QString providerName(Provider provider);
    static QString availableProviders();

    Provider provider() const { return m_provider; }
    void setProvider(Provider provider) { m_provider = provider; }
    QString dataSource() const { return m_dataSource; }
    void setDataSource(const QString &value) { m_dataSource = value; }
    QString catalog() const { return m_catalog; }
    void setCatalog(const QString &value) { m_catalog = value; }
    QString userId() const { return m_userId; }
    void setUserId(const QString &value) { m_userId = value; }
    QString password() const { return m_password; }
    void setPassword(const QString &value) { m_password = value; }
    // PostgreSQL only: the database that holds the catalogs as schemas.
    QString database() const;
    void setDatabase(const QString &value) { m_database = value; }

    // Host and port of a PostgreSQL data source "host[:port]"; port 0 when none is given.
    QString host() const;
    int port() const;

    // The full text, with the password.
    QString toString() const;
    // The text for logs and messages: the password is never part of it.
    QString toDisplayString() const;

private:
    QString format(bool withPassword) const;

    Provider m_provider = Provider::SQLite;
    QString m_dataSource;
    QString m_catalog;
    QString m_userId;
    QString m_password;
    QString m_database;
};

} // namespace qelvo::ado
