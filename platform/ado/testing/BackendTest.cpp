/*
 * Gives each database test a database of its own with an open connection, and plants triggers that
 * make chosen statements or commits fail. SetUp makes the database, empty or copied from prefilled
 * content, connects and only then calls the fixture's setUpDatabase; TearDown releases both. The
 * refuse helpers speak the SQL of the provider under test, since SQLite keeps a trigger's body
 * inside it while PostgreSQL needs a separate function.
 */
#include "BackendTest.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace qelvo::dbtest {

void BackendTest::SetUp()
{
    // The skip returns from SetUp with both pointers still null; TearDown runs even then, and
    // resetting a null pointer does nothing.
    if (!TestDatabase::isAvailable(provider()))
        GTEST_SKIP() << "QELVO_TEST_PG is not set";
    m_database = std::make_unique<TestDatabase>(provider());
    QString error;
    const QString key = prefillKey();
    // Works on a connection of its own, which is gone when the lambda returns; the error text is
    // therefore copied out before that.
    const auto fill = [this](const TestDatabase &filled, QString *fillError) {
        Connection main;
        if (!main.open(filled.connectionString(), Connection::OpenMode::CreateCatalogs)) {
            *fillError = main.errorText();
            return false;
        }
        return prefill(main, fillError);
    };
    ASSERT_TRUE(key.isEmpty() ? m_database->create(&error) : m_database->createFrom(key, fill, &error))
        << error.toStdString();
    m_connection = std::make_unique<Connection>();
    ASSERT_TRUE(m_connection->open(m_database->connectionString(), Connection::OpenMode::CreateCatalogs))
        << m_connection->errorText().toStdString();
    // Comes last because connection() dereferences m_connection. A failed assertion in here
    // returns only from the helper it stands in, but googletest then leaves out the test body.
    setUpDatabase();
}

bool BackendTest::prefill(Connection &, QString *)
{
    return true;
}

void BackendTest::TearDown()
{
    // The connection goes first, so that it is not left open on a database whose object is already
    // destroyed.
    m_connection.reset();
    m_database.reset();
}

void BackendTest::createSchema(const QString &ddl)
{
    createSchema(connection(), ddl);
}

void BackendTest::createSchema(Connection &target, const QString &ddl)
{
    ASSERT_TRUE(target.executeScript(target.dialect().translateDdl(ddl))) << target.errorText().toStdString();
}

void BackendTest::createSchemaIn(const QString &catalog, const QString &ddl)
{
    Connection other;
    ASSERT_TRUE(other.open(m_database->connectionString(catalog))) << other.errorText().toStdString();
    createSchema(other, ddl);
}

std::string BackendTest::providerName(const ::testing::TestParamInfo<Provider> &info)
{
    return ConnectionString::providerName(info.param).toStdString();
}

void BackendTest::refuseWhen(Connection &connection, const QString &name, const QString &event,
                             const QString &table, const QString &condition)
{
    // All four values go into one arg call, so a "%1" inside the condition is not replaced again.
    // With the condition NEW.k = 'b' on INSERT, a row 'b' is refused and a row 'a' goes in. The
    // PostgreSQL function must exist before its trigger names it, and needs no RETURN because the
    // exception always ends it.
    const QStringList statements =
        provider() == Provider::SQLite
            ? QStringList{QStringLiteral(
                              "CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN %4 BEGIN SELECT RAISE(ABORT, "
                              "'refused'); END")
                              .arg(name, event, table, condition)}
            : QStringList{QStringLiteral("CREATE FUNCTION %1() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                                         "'refused'; END $$ LANGUAGE plpgsql")
                              .arg(name),
                          QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW WHEN (%4) EXECUTE "
                                         "FUNCTION %1()")
                              .arg(name, event, table, condition)};
    for (const QString &statement : statements) {
        QSqlQuery ddl(connection.database());
        ASSERT_TRUE(ddl.exec(statement)) << ddl.lastError().text().toStdString();
    }
}

void BackendTest::refuseCommitAfter(Connection &connection, const QString &name, const QString &event,
                                    const QString &table)
{
    const QStringList statements =
        provider() == Provider::SQLite
            ? QStringList{QStringLiteral("PRAGMA foreign_keys = ON"),
                          QStringLiteral("CREATE TABLE %1_parent (k TEXT PRIMARY KEY)").arg(name),
                          QStringLiteral("CREATE TABLE %1_gate (k TEXT REFERENCES %1_parent (k) DEFERRABLE "
                                         "INITIALLY DEFERRED)")
                              .arg(name),
                          QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 BEGIN INSERT INTO %1_gate VALUES "
                                         "('none'); END")
                              .arg(name, event, table)}
            : QStringList{
                  QStringLiteral("CREATE TABLE %1_parent (k TEXT PRIMARY KEY)").arg(name),
                  QStringLiteral("CREATE TABLE %1_gate (k TEXT REFERENCES %1_parent (k) DEFERRABLE "
                                 "INITIALLY DEFERRED)")
                      .arg(name),
                  QStringLiteral("CREATE FUNCTION %1() RETURNS trigger AS $$ BEGIN INSERT INTO %1_gate "
                                 "VALUES ('none'); RETURN NULL; END $$ LANGUAGE plpgsql")
                      .arg(name),
                  QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1()")
                      .arg(name, event, table)};
    for (const QString &statement : statements) {
        QSqlQuery ddl(connection.database());
        ASSERT_TRUE(ddl.exec(statement)) << ddl.lastError().text().toStdString();
    }
}

} // namespace qelvo::dbtest
