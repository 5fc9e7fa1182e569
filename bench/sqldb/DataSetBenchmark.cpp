// Reading every field of 200,000 rows of 10 columns through the getters of CSQLDataSetBase
// by name, against QSqlQuery and the sqlite3 C interface reading the same fields into the
// same types (texts, integers, doubles, the time as its text), in one run on one database.
#include "BenchDatabase.h"
#include "BenchRun.h"
#include "CSQLDataSetBase.h"

#include "platform/ado/Connection.h"

#include <QSqlQuery>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using qelvo::ado::Connection;

namespace {

// The readers that go by index depend on this column order: 0 to 3 are texts, 4 to 6 integers, 7
// and 8 doubles, and 9 the time. A column moved or added here must be followed in their loops and
// in the named getters.
const QString selectAll = QStringLiteral(
    "SELECT MID, cName, cType, cMemo, iNum, iSize, iState, dRate, dPrice, tMakeDate FROM Bench");
const QString timeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Runs the query and reads each row through the getters by name, looking the field up again for
// every cell, as that lookup is part of what is measured. The data set object is shared by the
// iterations, while Open and Close fall inside each one.
void readDataSet(benchmark::State &state, const std::shared_ptr<Connection> &connection)
{
    CSQLDataSetBase db;
    // The data set shares ownership of the connection, so Open needs no connection text and gets
    // an empty one.
    db.m_pConnection = connection;
    for (auto _ : state) {
        db.Open(QString(), selectAll);
        qint64 cells = 0;
        for (; !db.IsEof(); db.MoveNext()) {
            benchmark::DoNotOptimize(db.GetFieldValue(QStringLiteral("MID")));
            benchmark::DoNotOptimize(db.GetFieldValue(QStringLiteral("cName")));
            benchmark::DoNotOptimize(db.GetFieldValue(QStringLiteral("cType")));
            benchmark::DoNotOptimize(db.GetFieldValue(QStringLiteral("cMemo")));
            benchmark::DoNotOptimize(db.GetFieldValueN(QStringLiteral("iNum")));
            benchmark::DoNotOptimize(db.GetFieldValueN(QStringLiteral("iSize")));
            benchmark::DoNotOptimize(db.GetFieldValueN(QStringLiteral("iState")));
            benchmark::DoNotOptimize(db.GetFieldValueD(QStringLiteral("dRate")));
            benchmark::DoNotOptimize(db.GetFieldValueD(QStringLiteral("dPrice")));
            benchmark::DoNotOptimize(db.GetFieldValue(QStringLiteral("tMakeDate")));
            // Counted per row, so a full pass over 200,000 rows of 10 columns gives 2,000,000. A
            // query that returned too few rows would look fast, which is why the sum goes to
            // checkCells.
            cells += BenchDatabase::columnCount;
        }
        db.Close();
        BenchRun::checkCells(state, cells);
        // The flag is looked at once per pass, which keeps the test out of the timed work for each
        // cell.
        if (db.m_bError)
            state.SkipWithError("a getter failed");
    }
    state.SetItemsProcessed(state.iterations() * BenchDatabase::rowCount);
}

// The same pass through Qt's own query class, by column index. Query creation and execution are
// timed too, to match the Open in readDataSet.
void readQSqlQuery(benchmark::State &state, Connection &connection)
{
    for (auto _ : state) {
        QSqlQuery query(connection.database());
        // Must come before exec to take effect; it lets the driver avoid caching rows already
        // passed.
        query.setForwardOnly(true);
        query.exec(selectAll);
        qint64 cells = 0;
        while (query.next()) {
            for (int i = 0; i < 4; ++i)
                benchmark::DoNotOptimize(query.value(i).toString());
            for (int i = 4; i < 7; ++i)
                benchmark::DoNotOptimize(query.value(i).toInt());
            for (int i = 7; i < 9; ++i)
                benchmark::DoNotOptimize(query.value(i).toDouble());
            const QVariant time = query.value(9);
            // The type of the time column depends on the driver. A QDateTime is formatted into
            // text and any other value is taken as its string, so the result is a QString either
            // way.
            benchmark::DoNotOptimize(time.typeId() == QMetaType::QDateTime
                                         ? time.toDateTime().toString(timeFormat)
                                         : time.toString());
            cells += BenchDatabase::columnCount;
        }
        BenchRun::checkCells(state, cells);
    }
    state.SetItemsProcessed(state.iterations() * BenchDatabase::rowCount);
}

void BM_ReadDataSet(benchmark::State &state)
{
    readDataSet(state, BenchRun::current().sqlite());
}

void BM_ReadQSqlQuery(benchmark::State &state)
{
    readQSqlQuery(state, *BenchRun::current().sqlite());
}

// Copies a text cell into a QString, because the pointer from SQLite is valid only until the next
// step or finalize. A NULL cell gives a null pointer and length 0, hence a null QString.
QString textColumn(sqlite3_stmt *statement, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, i)),
                             sqlite3_column_bytes(statement, i));
}

// Opens its own read-only handle on the main database file, outside the timed loop, as the other
// readers also get a connection that is already open.
void BM_ReadSqliteC(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(BenchDatabase::instance().mainFile().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const QByteArray sql = selectAll.toUtf8();
    for (auto _ : state) {
        sqlite3_stmt *statement = nullptr;
        // Prepared in every iteration, so that parsing the SQL counts here as it does for the
        // other readers.
        sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
        qint64 cells = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int i = 0; i < 4; ++i)
                benchmark::DoNotOptimize(textColumn(statement, i));
            for (int i = 4; i < 7; ++i)
                benchmark::DoNotOptimize(sqlite3_column_int(statement, i));
            for (int i = 7; i < 9; ++i)
                benchmark::DoNotOptimize(sqlite3_column_double(statement, i));
            benchmark::DoNotOptimize(textColumn(statement, 9));
            cells += BenchDatabase::columnCount;
        }
        // Each statement is finalized before the next is prepared; one left open would also make
        // sqlite3_close refuse to close the handle.
        sqlite3_finalize(statement);
        BenchRun::checkCells(state, cells);
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * BenchDatabase::rowCount);
}

void BM_ReadDataSetPostgres(benchmark::State &state)
{
    // With no connection the loop over the state is never entered and nothing is read.
    if (const std::shared_ptr<Connection> connection = BenchRun::current().postgres(state))
        readDataSet(state, connection);
}

void BM_ReadQSqlQueryPostgres(benchmark::State &state)
{
    if (const std::shared_ptr<Connection> connection = BenchRun::current().postgres(state))
        readQSqlQuery(state, *connection);
}

} // namespace

// At least two seconds of measuring each, so that a pass over the whole table is repeated rather
// than judged once.
BENCHMARK(BM_ReadDataSet)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadQSqlQuery)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadSqliteC)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadDataSetPostgres)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadQSqlQueryPostgres)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Pairs each data set benchmark with the reader it is compared to. The pairs are plain strings, so
// renaming a benchmark function means changing its name here too.
int main(int argc, char **argv)
{
    return BenchRun::run(argc, argv,
                         {{"BM_ReadDataSet", "BM_ReadQSqlQuery"},
                          {"BM_ReadDataSet", "BM_ReadSqliteC"},
                          {"BM_ReadDataSetPostgres", "BM_ReadQSqlQueryPostgres"}},
                         [] {
                             // Steady state: the first full read after filling the table costs more.
                             CSQLDataSetBase warmUp;
                             // Uses the SQLite connection that the benchmarks take from BenchRun;
                             // the PostgreSQL one is not read here.
                             warmUp.m_pConnection = BenchRun::current().sqlite();
                             warmUp.Open(QString(), selectAll);
                         });
}
