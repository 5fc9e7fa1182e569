/*
 * Owns the connections of one run and lends them to benchmark functions, which take no arguments
 * of their own, through a file-wide pointer. Connections open at their first use and are then
 * shared by the later benchmarks.
 */
#include "BenchRun.h"

#include "BenchDatabase.h"
#include "RatioReporter.h"

#include <QCoreApplication>

using qelvo::ado::Connection;

namespace {

BenchRun *running = nullptr;

std::shared_ptr<Connection> opened(const std::shared_ptr<Connection> &connection,
                                   const qelvo::ado::ConnectionString &where)
{
    if (!connection->isOpen() && !connection->open(where))
        qFatal("bench: %s", qPrintable(connection->errorText()));
    return connection;
}

} // namespace

BenchRun &BenchRun::current()
{
    Q_ASSERT(running);
    return *running;
}

std::shared_ptr<Connection> BenchRun::sqlite()
{
    return opened(m_sqlite, BenchDatabase::instance().connectionString());
}

std::shared_ptr<Connection> BenchRun::postgres(benchmark::State &state)
{
    // Only success is remembered: after a failure the next benchmark asks create() again.
    if (!m_postgresReady)
        m_postgresReady = m_postgresDatabase.create();
    if (!m_postgresReady) {
        state.SkipWithError("QELVO_TEST_PG is not set");
        return nullptr;
    }
    return opened(m_postgres, m_postgresDatabase.connectionString());
}

void BenchRun::checkCells(benchmark::State &state, qint64 cells)
{
    if (cells != qint64(BenchDatabase::rowCount) * BenchDatabase::columnCount)
        state.SkipWithError("wrong row count");
}

int BenchRun::run(int argc, char **argv, const Ratios &ratios, const std::function<void()> &warmUp)
{
    QCoreApplication app(argc, argv);
    // Declared after the application object, so it is destroyed before it; swapping the two would
    // close database connections without an application.
    BenchRun connections;
    // Must precede warmUp() and the benchmarks, which reach the connections through current().
    running = &connections;
    benchmark::Initialize(&argc, argv);
    warmUp();
    RatioReporter reporter(ratios);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    running = nullptr;
    return 0;
}
