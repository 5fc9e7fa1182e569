#pragma once

#include "ConnectionString.h"

#include <QTemporaryDir>

#include <functional>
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
    // Prepares the database as a copy of a template database of this back end: it is the
    // one the key names when an earlier test of the process asked for it, otherwise fill
    // makes it now. Tests that all start from the same content pay for it once.
    bool createFrom(const QString &key, const std::function<bool(const TestDatabase &, QString *)> &fill,
                    QString *error);
    // A connection string to the database with the given main catalog.
    ConnectionString connectionString(const QString &catalog = QStringLiteral("Brisk")) const;
    // SQLite: the folder of the catalog files.
    QString folder() const;

private:
    // An empty database, or a copy of the template database (PostgreSQL) or folder (SQLite).
    bool createCopyOf(const QString &source, QString *error);
    bool copyFolder(const QString &from, QString *error);
    bool runOnServer(const QString &statement, QString *error) const;

    Provider m_provider;
    std::unique_ptr<QTemporaryDir> m_folder;
    ConnectionString m_server;
    QString m_database;
};

} // namespace qelvo::dbtest
