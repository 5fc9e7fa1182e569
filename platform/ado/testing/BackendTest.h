#pragma once

#include "Connection.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace qelvo::dbtest {

using ado::Connection;
using ado::ConnectionString;
using ado::Provider;

// Base of a database test that runs on every back end:
//   class MyTest : public BackendTest { void setUpDatabase() override { createSchema(...); } };
//   TEST_P(MyTest, Something) { ... connection() ... }
//   QELVO_BACKEND_TESTS(MyTest);
// SetUp gives each test an empty database with the three catalogs and an open connection
// to its main catalog; the PostgreSQL run is skipped when QELVO_TEST_PG is not set.
class BackendTest : public ::testing::TestWithParam<Provider>
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the tables of the fixture; runs after SetUp opened the connection.
    virtual void setUpDatabase() {}
    // A fixture whose tests all start from the same content names it here and makes it in
    // prefill, on a connection to the main catalog of a database of its own: that is
    // done once per process and each test starts from a copy. No name: empty catalogs.
    virtual QString prefillKey() const { return {}; }
    virtual bool prefill(Connection &main, QString *error);

    Provider provider() const { return GetParam(); }
    Connection &connection() { return *m_connection; }
    TestDatabase &database() { return *m_database; }
    // Runs schema text written with the neutral type words (Dialect::translateDdl).
    void createSchema(const QString &ddl);
    void createSchema(Connection &connection, const QString &ddl);
    // The same in another catalog of the test's database (the picture or system catalog).
    void createSchemaIn(const QString &catalog, const QString &ddl);
    // A trigger of that name that makes each statement of the event ("INSERT", "UPDATE" or
    // "DELETE") on the table fail, on that connection, for the rows that the condition (on OLD
    // or NEW) holds for.
    void refuseWhen(Connection &connection, const QString &name, const QString &event, const QString &table,
                    const QString &condition);
    // Makes the commit of every transaction of that connection fail once it ran the event
    // ("INSERT", "UPDATE" or "DELETE") on the table, while the statements themselves go
    // through: each such statement adds a row that breaks a constraint checked only at the
    // commit. The tables it needs are named after the name.
    void refuseCommitAfter(Connection &connection, const QString &name, const QString &event,
                           const QString &table);

public:
    static std::string providerName(const ::testing::TestParamInfo<Provider> &info);

private:
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<Connection> m_connection;
};

} // namespace qelvo::dbtest

#define QELVO_BACKEND_TESTS(fixture)                                                                         \
    INSTANTIATE_TEST_SUITE_P(                                                                                \
        Backends, fixture,                                                                                   \
        ::testing::Values(::qelvo::ado::Provider::SQLite, ::qelvo::ado::Provider::PostgreSQL),               \
        ::qelvo::dbtest::BackendTest::providerName)
