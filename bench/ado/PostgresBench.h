#pragma once

#include "TestDatabase.h"

#include <memory>

// A throwaway PostgreSQL database with the table Bench of BenchDatabase, filled on the
// server; only where QELVO_TEST_PG names a server.
class PostgresBench
{
public:
    // Fills the database; false when QELVO_TEST_PG names no server.
    bool create();

    qelvo::ado::ConnectionString connectionString() const
    {
        return m_database->connectionString(QStringLiteral("Bench"));
    }

private:
    std::unique_ptr<qelvo::dbtest::TestDatabase> m_database;
};
