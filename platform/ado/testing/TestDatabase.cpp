/*
 * Creates and removes the database behind a test, either empty or as a copy. create() and
 * createFrom() both end in createCopyOf(), which makes a temporary folder for SQLite and issues
 * CREATE DATABASE for PostgreSQL. The server's connection data is parsed into m_server there, so
 * for PostgreSQL runOnServer() and connectionString() depend on that step having run first.
 */
#include "TestDatabase.h"

#include "Connection.h"
#include "TemplateDatabases.h"

#include <QDir>
#include <QFile>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace qelvo::dbtest {

namespace {

QString serverText()
{
    return QString::fromLocal8Bit(qgetenv("QELVO_TEST_PG")).trimmed();
}

} // namespace

TestDatabase::TestDatabase(Provider provider) : m_provider(provider) {}

TestDatabase::~TestDatabase()
{
    // m_database is set only for PostgreSQL; a SQLite folder goes away with its QTemporaryDir.
    // FORCE ends sessions still connected, which would otherwise make the drop fail.
    if (!m_database.isEmpty())
        runOnServer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_database), nullptr);
}

bool TestDatabase::isAvailable(Provider provider)
{
    return provider == Provider::SQLite || !serverText().isEmpty();
}

bool TestDatabase::create(QString *error)
{
    return createCopyOf(QString(), error);
}

bool TestDatabase::createFrom(const QString &key,
                              const std::function<bool(const TestDatabase &, QString *)> &fill,
                              QString *error)
{
    const TestDatabase *filled = TemplateDatabases::ofThisRun().get(m_provider, key, fill, error);
    if (!filled)
        return false;
    // PostgreSQL refuses to copy a database that has other sessions, so fill must leave no
    // connection open to it.
    return createCopyOf(m_provider == Provider::SQLite ? filled->folder() : filled->m_database, error);
}

bool TestDatabase::createCopyOf(const QString &source, QString *error)
{
    if (m_provider == Provider::SQLite) {
        m_folder = std::make_unique<QTemporaryDir>();
        if (!m_folder->isValid()) {
            if (error)
                *error = QStringLiteral("no temporary folder");
            return false;
        }
        return source.isEmpty() || copyFolder(source, error);
    }
    if (!ConnectionString::fromLibpq(serverText(), m_server, error))
        return false;
    // Id128 gives 32 hex digits without braces or hyphens, so the name needs no quoting and, at 8
    // + 32 = 40 characters, stays below PostgreSQL's usual limit of 63.
    const QString name = QStringLiteral("qelvo_t_") + QUuid::createUuid().toString(QUuid::Id128);
    // template0 accepts an encoding other than that of template1, the default source; a copy takes
    // over its source's encoding.
    const QString statement =
        source.isEmpty() ? QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(name)
                         : QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name, source);
    if (!runOnServer(statement, error))
        return false;
    // Stored only after success, so the destructor drops nothing that was not created.
    m_database = name;
    return true;
}

// The catalog files of a closed SQLite database, copied into this one's folder.
bool TestDatabase::copyFolder(const QString &from, QString *error)
{
    const QDir source(from);
    for (const QString &file : source.entryList(QDir::Files)) {
        if (!QFile::copy(source.filePath(file), QDir(m_folder->path()).filePath(file))) {
            if (error)
                *error = QStringLiteral("cannot copy the template file %1").arg(source.filePath(file));
            return false;
        }
    }
    return true;
}

bool TestDatabase::runOnServer(const QString &statement, QString *error) const
{
    const QString connectionName = QUuid::createUuid().toString();
    bool ok = false;
    {
        // The handles live in this inner block because removeDatabase() needs every QSqlDatabase
        // and QSqlQuery of the connection destroyed first.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
        ado::Connection::configurePostgres(db, m_server);
        if (db.open()) {
            QSqlQuery query(db);
            ok = query.exec(statement);
            if (!ok && error)
                *error = query.lastError().text();
        } else if (error) {
            *error = db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    return ok;
}

ConnectionString TestDatabase::connectionString(const QString &catalog) const
{
    ConnectionString text;
    text.setProvider(m_provider);
    text.setCatalog(catalog);
    if (m_provider == Provider::SQLite) {
        text.setDataSource(folder());
    } else {
        text.setDataSource(m_server.dataSource());
        text.setDatabase(m_database);
        text.setUserId(m_server.userId());
        text.setPassword(m_server.password());
    }
    return text;
}

QString TestDatabase::folder() const
{
    return m_folder ? m_folder->path() : QString();
}

} // namespace qelvo::dbtest
