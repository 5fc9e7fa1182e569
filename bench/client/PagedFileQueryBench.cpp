#include "PageCuts.h"
#include "PagedFileQuery.h"
#include "TestDatabase.h"
#include "platform/ado/Connection.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>

using qelvo::ado::Connection;
using qelvo::ado::Provider;

namespace {

constexpr int FileRows = 1000000;
constexpr int PageSize = PagedFileQuery::DefaultPageSize;
constexpr int LastPage = FileRows / PageSize;

// The main catalog with FileRows rows of random GUID keys in TBX_File, made once.
class FileTable
{
public:
    static FileTable &instance()
    {
        static FileTable table;
        return table;
    }
    Connection &connection() { return m_connection; }
    bool ready() const { return m_ready; }

private:
    FileTable() : m_database(Provider::SQLite)
    {
        QString error;
        if (!m_database.create(&error) ||
            !m_connection.open(m_database.connectionString(), Connection::OpenMode::CreateCatalogs) ||
            !applyMainSchema())
            return;
        m_ready =
            m_connection.execute(
                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                               "INSERT INTO TBX_File (MID, cFileName, cFileExt, cType, cMaker) "
                               "SELECT '{' || upper(hex(randomblob(16))) || '}', 'file' || i, '.prj', "
                               "CASE WHEN i % 10 = 0 THEN 'Draw' ELSE 'Plate' END, 'u' || (i % 7) FROM n"),
                QVariantList{FileRows}) == FileRows;
        m_connection.execute(QStringLiteral("ANALYZE"));
    }
    bool applyMainSchema()
    {
        const QDir folder(QStringLiteral(QELVO_SCHEMA_DIR));
        for (const QString &name :
             folder.entryList({QStringLiteral("main-*.sql")}, QDir::Files, QDir::Name)) {
            QFile schema(folder.filePath(name));
            if (!schema.open(QIODevice::ReadOnly) ||
                !m_connection.executeScript(
                    m_connection.dialect().translateDdl(QString::fromUtf8(schema.readAll()))))
                return false;
        }
        return true;
    }

    qelvo::dbtest::TestDatabase m_database;
    Connection m_connection;
    bool m_ready = false;
};

const SqlFragment &fileFilter()
{
    static const SqlFragment filter{QStringLiteral("AND cType <> :draw"),
                                    {{QStringLiteral("draw"), QStringLiteral("Draw")}}};
    return filter;
}

void readPage(Connection &connection, const PagedFileQuery::Statement &statement, benchmark::State &state)
{
    const std::unique_ptr<QSqlQuery> query = connection.select(statement.sql, statement.parameters);
    int rows = 0;
    while (query && query->next())
        ++rows;
    if (query)
        query->finish();
    if (rows != PageSize)
        state.SkipWithError("the page is not full");
    benchmark::DoNotOptimize(rows);
}

const PagedFileQuery::List &fileList()
{
    static const PagedFileQuery::List list{
        PagedFileQuery::Kind::Files, QStringLiteral("MID, LID, cFileName, cFileExt, cType, tModifyDate"),
        fileFilter(), PageSize};
    return list;
}

// One page served with the list's page cuts loaded. Arg: the page number.
void BM_FilePage(benchmark::State &state)
{
    FileTable &table = FileTable::instance();
    if (!table.ready()) {
        state.SkipWithError("the file table could not be made");
        return;
    }
    static PageCuts cuts;
    if (cuts.rowCount(PagedFileQuery::Kind::Files, fileFilter(), PageSize) < 0)
        cuts.load(table.connection(), PagedFileQuery::Kind::Files, fileFilter(), PageSize);
    const int page = static_cast<int>(state.range(0));
    for (auto _ : state)
        readPage(table.connection(),
                 PagedFileQuery::BuildPagedSelect(table.connection().dialect(), fileList(), page, &cuts),
                 state);
}
BENCHMARK(BM_FilePage)->Arg(1)->Arg(500)->Arg(25000)->Arg(LastPage * 9 / 10)->Unit(benchmark::kMillisecond);

// A page without cuts: the skipped rows are stepped over. Arg: the page number.
void BM_FilePageWithoutCuts(benchmark::State &state)
{
    FileTable &table = FileTable::instance();
    if (!table.ready()) {
        state.SkipWithError("the file table could not be made");
        return;
    }
    const PagedFileQuery::Statement statement = PagedFileQuery::BuildPagedSelect(
        table.connection().dialect(), fileList(), static_cast<int>(state.range(0)));
    for (auto _ : state)
        readPage(table.connection(), statement, state);
}
BENCHMARK(BM_FilePageWithoutCuts)->Arg(1)->Arg(500)->Arg(25000)->Unit(benchmark::kMillisecond);

// The list's one pass when its query runs: the row count of the page selector and every
// page cut.
void BM_LoadPageCuts(benchmark::State &state)
{
    FileTable &table = FileTable::instance();
    if (!table.ready()) {
        state.SkipWithError("the file table could not be made");
        return;
    }
    for (auto _ : state) {
        PageCuts cuts;
        benchmark::DoNotOptimize(
            cuts.load(table.connection(), PagedFileQuery::Kind::Files, fileFilter(), PageSize));
    }
}
BENCHMARK(BM_LoadPageCuts)->Unit(benchmark::kMillisecond)->Iterations(3);

// The count alone, as the page selector would need it without cuts.
void BM_CountRows(benchmark::State &state)
{
    FileTable &table = FileTable::instance();
    if (!table.ready()) {
        state.SkipWithError("the file table could not be made");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(table.connection().scalar(
            QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE 1=1 ") + fileFilter().sql,
            fileFilter().parameters));
}
BENCHMARK(BM_CountRows)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
