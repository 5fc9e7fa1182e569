// Reading 200,000 rows of 10 columns and inserting 100,000 rows in one transaction:
// through the layer (Recordset, Connection::execute), through QSqlQuery directly, and
// through the sqlite3 C interface, in one run on the same database.
#include "BenchDatabase.h"
#include "BenchRun.h"
#include "Recordset.h"

#include <QSqlQuery>
#include <QString>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using qelvo::ado::Connection;
using qelvo::ado::Recordset;

namespace {

// Rows inserted per iteration. rowValues() gives them the keys of rows 0 to 99999, so the keys
// repeat from one iteration to the next.
constexpr int insertCount = 100000;
const QString selectAll = QStringLiteral("SELECT * FROM Bench");

// The reference stays valid after the temporary shared pointer is gone, because BenchRun keeps its
// own pointer until run() returns.
Connection &openConnection()
{
    return *BenchRun::current().sqlite();
}

// BenchInsert has MID as its primary key and each iteration inserts the same keys, so a second
// iteration on an uncleared table would hit duplicates. Callers pause the timer around this call
// and make it before their transaction begins.
void clearInsertTable(Connection &connection)
{
    connection.execute(QStringLiteral("DELETE FROM BenchInsert"));
}

// The recordset is built, opened, walked and destroyed inside the timed loop, so the time covers
// the query as well as the fetching. BM_ReadQSqlQuery and BM_ReadSqliteC are its baselines and
// must keep doing the same work per cell.
void BM_ReadRecordset(benchmark::State &state)
{
    Connection &connection = openConnection();
    for (auto _ : state) {
        Recordset rows(connection);
        rows.open(selectAll);
        qint64 cells = 0;
        for (rows.moveFirst(); !rows.isEof(); rows.moveNext()) {
            for (int i = 0; i < BenchDatabase::columnCount; ++i) {
                const QVariant value = rows.field(i).value();
                // Without this the compiler could drop a value that nothing else uses, and the
                // loop would measure less than a real read.
                benchmark::DoNotOptimize(value);
                ++cells;
            }
        }
        // A complete pass counts 200,000 * 10 = 2,000,000 cells; another number marks the
        // benchmark as failed, so a short read cannot pass for a fast one.
        BenchRun::checkCells(state, cells);
    }
    // Items are rows, not cells, so the reported rate is rows per second.
    state.SetItemsProcessed(state.iterations() * BenchDatabase::rowCount);
}

void BM_ReadQSqlQuery(benchmark::State &state)
{
    Connection &connection = openConnection();
    for (auto _ : state) {
        QSqlQuery query(connection.database());
        // Has to be set before exec(). A forward-only result need not keep the rows already
        // passed, which suits a single walk from first to last.
        query.setForwardOnly(true);
        query.exec(selectAll);
        qint64 cells = 0;
        // After exec() the query stands before the first row, so the first next() moves onto row 0
        // and no separate moveFirst is needed.
        while (query.next()) {
            for (int i = 0; i < BenchDatabase::columnCount; ++i) {
                const QVariant value = query.value(i);
                benchmark::DoNotOptimize(value);
                ++cells;
            }
        }
        BenchRun::checkCells(state, cells);
    }
    state.SetItemsProcessed(state.iterations() * BenchDatabase::rowCount);
}

void BM_ReadRecordsetPostgres(benchmark::State &state)
{
    // The first call creates and fills the server's table, which takes long; it stands before the
    // loop so that none of it is timed. On null, postgres() has already marked the benchmark as
    // skipped, so returning is enough.
    const std::shared_ptr<Connection> connection = BenchRun::current().postgres(state);
    if (!connection)
        return;
    for (auto _ : state) {
        Recordset rows(*connection);
        rows.open(selectAll);
        for (rows.moveFirst(); !rows.isEof(); rows.moveNext()) {
            for (int i = 0; i < BenchDatabase::columnCount; ++i)
                benchmark::DoNotOptimize(rows.field(i).value());
        }
    }
    state.SetItemsProcessed(state.iterations() * BenchDatabase::rowCount);
}

// Baseline of BM_ReadRecordsetPostgres: same connection, same statement and the same read of ten
// values per row, without the Recordset between.
void BM_ReadQSqlQueryPostgres(benchmark::State &state)
{
    const std::shared_ptr<Connection> connection = BenchRun::current().postgres(state);
    if (!connection)
        return;
    for (auto _ : state) {
        QSqlQuery query(connection->database());
        query.setForwardOnly(true);
        query.exec(selectAll);
        while (query.next()) {
            for (int i = 0; i < BenchDatabase::columnCount; ++i) {
                const QVariant value = query.value(i);
                benchmark::DoNotOptimize(value);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * BenchDatabase::rowCount);
}

// Texts become QString, as every caller of the suite needs them.
void BM_ReadSqliteC(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    // A handle of its own, apart from the layer's connection. Without SQLITE_OPEN_CREATE the file
    // must already exist, which instance() ensures by filling the database first. The byte array
    // from mainFile() lives until the end of this statement, long enough for the path pointer.
    sqlite3_open_v2(BenchDatabase::instance().mainFile().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        sqlite3_stmt *statement = nullptr;
        // Prepared anew in each iteration, as the other read benchmarks also run their statement
        // from its text each time. The length -1 means that the text is read up to its terminating
        // zero.
        sqlite3_prepare_v2(db, "SELECT * FROM Bench", -1, &statement, nullptr);
        qint64 cells = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int i = 0; i < BenchDatabase::columnCount; ++i) {
                // The type is that of the value stored in the current row, so it is asked for cell
                // by cell rather than once per column.
                switch (sqlite3_column_type(statement, i)) {
                case SQLITE_INTEGER:
                    benchmark::DoNotOptimize(sqlite3_column_int64(statement, i));
                    break;
                case SQLITE_FLOAT:
                    benchmark::DoNotOptimize(sqlite3_column_double(statement, i));
                    break;
                case SQLITE_TEXT: {
                    // The pointer from SQLite holds only until the next step or finalize;
                    // fromUtf8() decodes into a string that owns its data.
                    const QString text =
                        QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, i)),
                                          sqlite3_column_bytes(statement, i));
                    benchmark::DoNotOptimize(text);
                    break;
                }
                default:
                    break;
                }
                // Counted outside the switch, so that a NULL, which has nothing to read, still
                // counts as a cell seen.
                ++cells;
            }
        }
        // Each iteration releases its own statement; sqlite3_close() refuses to close a connection
        // that still has unfinalized statements.
        sqlite3_finalize(statement);
        BenchRun::checkCells(state, cells);
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * BenchDatabase::rowCount);
}

// Passes the statement text and a fresh value list to execute() for each row. Building the values
// is timed here and in both baselines, so it adds about the same to each side of the ratio.
void BM_InsertConnection(benchmark::State &state)
{
    Connection &connection = openConnection();
    const QString insert = BenchDatabase::insertStatement(QStringLiteral("BenchInsert"));
    for (auto _ : state) {
        state.PauseTiming();
        clearInsertTable(connection);
        state.ResumeTiming();
        // One transaction holds all the rows; otherwise SQLite would commit each insert by itself
        // and the disk would dominate the time. The commit is timed too, since that is where the
        // rows reach the file.
        connection.beginTransaction();
        for (int i = 0; i < insertCount; ++i)
            connection.execute(insert, BenchDatabase::rowValues(i));
        if (!connection.commit())
            state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * insertCount);
}

void BM_InsertQSqlQuery(benchmark::State &state)
{
    Connection &connection = openConnection();
    // A QSqlDatabase is a handle to a shared connection, so the transaction and the query run on
    // the connection that cleared the table.
    QSqlDatabase db = connection.database();
    for (auto _ : state) {
        state.PauseTiming();
        clearInsertTable(connection);
        state.ResumeTiming();
        db.transaction();
        QSqlQuery query(db);
        // Prepared once per iteration and then only bound and executed again, row after row.
        query.prepare(BenchDatabase::insertStatement(QStringLiteral("BenchInsert")));
        for (int i = 0; i < insertCount; ++i) {
            const QVariantList values = BenchDatabase::rowValues(i);
            for (int c = 0; c < values.size(); ++c)
                query.bindValue(c, values.at(c));
            query.exec();
        }
        // Resets the statement before the commit, since SQLite refuses to commit while a writing
        // statement is still in progress.
        query.finish();
        if (!db.commit())
            state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * insertCount);
}

// Two connections work on one file: the layer's clears the table, this function's own handle
// inserts. The clearing must be finished before the insert takes the write lock.
void BM_InsertSqliteC(benchmark::State &state)
{
    Connection &connection = openConnection();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(BenchDatabase::instance().mainFile().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Waits up to 10,000 ms for a lock held by the other connection instead of failing at once
    // with SQLITE_BUSY.
    sqlite3_busy_timeout(db, 10000);
    const QByteArray insert = BenchDatabase::insertStatement(QStringLiteral("BenchInsert")).toUtf8();
    for (auto _ : state) {
        state.PauseTiming();
        clearInsertTable(connection);
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, insert.constData(), -1, &statement, nullptr);
        for (int i = 0; i < insertCount; ++i) {
            const QVariantList values = BenchDatabase::rowValues(i);
            for (int c = 0; c < values.size(); ++c) {
                const QVariant &value = values.at(c);
                // rowValues() yields only int, double and QString, so whatever is neither of the
                // first two is bound as text. SQLite numbers parameters from 1, QVariantList from
                // 0: value 0 (MID) goes to parameter 1 and value 9 (tMakeDate) to parameter 10.
                if (value.typeId() == QMetaType::Int) {
                    sqlite3_bind_int(statement, c + 1, value.toInt());
                } else if (value.typeId() == QMetaType::Double) {
                    sqlite3_bind_double(statement, c + 1, value.toDouble());
                } else {
                    const QByteArray text = value.toString().toUtf8();
                    // SQLITE_TRANSIENT makes SQLite copy the bytes. The array is destroyed at the
                    // end of this block, before sqlite3_step() reads the parameter, so
                    // SQLITE_STATIC would leave a dangling pointer.
                    sqlite3_bind_text(statement, c + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
                }
            }
            sqlite3_step(statement);
            // A statement that has been stepped must be reset before its parameters can be bound
            // again for the next row.
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("commit failed");
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * insertCount);
}

} // namespace

// The function names are repeated as strings in main(); renaming one means changing both, or its
// ratio silently disappears from the report.
BENCHMARK(BM_ReadRecordset)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadQSqlQuery)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadSqliteC)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadRecordsetPostgres)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadQSqlQueryPostgres)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_InsertConnection)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_InsertQSqlQuery)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_InsertSqliteC)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Each pair is (measured, baseline), so a ratio above 1 means that the layer takes longer. The
// warm-up may call openConnection() because run() sets the current run before calling it.
int main(int argc, char **argv)
{
    return BenchRun::run(argc, argv,
                         {{"BM_ReadRecordset", "BM_ReadQSqlQuery"},
                          {"BM_ReadRecordset", "BM_ReadSqliteC"},
                          {"BM_ReadRecordsetPostgres", "BM_ReadQSqlQueryPostgres"},
                          {"BM_InsertConnection", "BM_InsertQSqlQuery"},
                          {"BM_InsertConnection", "BM_InsertSqliteC"}},
                         [] {
                             // Steady state: the first full read after filling the table, and the
                             // first time the process takes memory for a whole result from the
                             // system, cost seconds more.
                             Recordset warmUp(openConnection());
                             warmUp.open(selectAll);
                         });
}
