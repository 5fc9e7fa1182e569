#pragma once

#include "ConnectionString.h"

#include <QTemporaryDir>

#include <memory>

namespace qelvo::dbtest {

using ado::ConnectionString;
using ado::Provider;

// A throwaway database for one test: a temporary folder for SQLite, a database of its own
// on the QELVO_TEST_PG server for PostgreSQL (dropped again by the destructor), so tests
// that run in parallel never meet.
class TestDatabase
{
public:
    explicit TestDatabase(Provider provider);
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    // Whether the back end can be tested here (PostgreSQL needs QELVO_TEST_PG).
    static bool isAvailable(Provider provider);

    // Prepares the empty database; false with the reason in error.
    bool create(QString *error);
    // A connection string to the database with the given main catalog.
    ConnectionString connectionString(const QString &catalog = QStringLiteral("Brisk")) const;
    // SQLite: the folder of the catalog files.
    QString folder() const;

private:
    bool runOnServer(const QString &statement, QString *error) const;

    Provider m_provider;
    std::unique_ptr<QTemporaryDir> m_folder;
    ConnectionString m_server;
    QString m_database;
};

} // namespace qelvo::dbtest
