#pragma once

#include "PostgresBench.h"

#include "platform/ado/Connection.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The connections of one benchmark run, open while the benchmarks run and closed before
// the application object goes.
class BenchRun
{
public:
    using Ratios = std::vector<std::pair<std::string, std::string>>;

    // The run in progress; only valid inside run().
    static BenchRun &current();

    // The SQLite Bench database; stops the run when it cannot be opened.
    std::shared_ptr<qelvo::ado::Connection> sqlite();
    // The PostgreSQL Bench database, filled on first use; null (and the benchmark skipped)
    // when QELVO_TEST_PG names no server.
    std::shared_ptr<qelvo::ado::Connection> postgres(benchmark::State &state);

    // Skips the benchmark when a read did not see every cell of the Bench table.
    static void checkCells(benchmark::State &state, qint64 cells);

    // Runs the registered benchmarks after warmUp, reporting each (measured, baseline) ratio.
    static int run(int argc, char **argv, const Ratios &ratios, const std::function<void()> &warmUp);

private:
    std::shared_ptr<qelvo::ado::Connection> m_sqlite = std::make_shared<qelvo::ado::Connection>();
    PostgresBench m_postgresDatabase;
    bool m_postgresReady = false;
    std::shared_ptr<qelvo::ado::Connection> m_postgres = std::make_shared<qelvo::ado::Connection>();
};
