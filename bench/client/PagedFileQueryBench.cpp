#include "PagedFileQuery.h"
#include "TestDatabase.h"
#include "platform/ado/Connection.h"

#include <QFile>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>

using qelvo::ado::Connection;
using qelvo::ado::Provider;

namespace {

constexpr int FileRows = 1000000;

// The file table with FileRows rows of random GUID keys, made once.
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
        QFile schema(QStringLiteral(QELVO_SCHEMA_DIR "/main-003-data-browser.sql"));
        if (!m_database.create(&error) ||
            !m_connection.open(m_database.connectionString(), Connection::OpenMode::CreateCatalogs) ||
            !schema.open(QIODevice::ReadOnly) ||
            !m_connection.executeScript(
                m_connection.dialect().translateDdl(QString::fromUtf8(schema.readAll()))))
            return;
        m_ready =
            m_connection.execute(
                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                               "INSERT INTO TBX_File (MID, cFileName, cFileExt, cType) "
                               "SELECT '{' || upper(hex(randomblob(16))) || '}', 'file' || i, '.prj', "
                               "'Plate' FROM n"),
                QVariantList{FileRows}) == FileRows;
    }

    qelvo::dbtest::TestDatabase m_database;
    Connection m_connection;
    bool m_ready = false;
};

// Arg: the page number, 20 rows a page.
void BM_FilePage(benchmark::State &state)
{
    FileTable &table = FileTable::instance();
    if (!table.ready()) {
        state.SkipWithError("the file table could not be made");
        return;
    }
    const SqlFragment filter{QStringLiteral("AND cType <> :draw"),
                             {{QStringLiteral("draw"), QStringLiteral("Draw")}}};
    const PagedFileQuery::Statement statement = PagedFileQuery::BuildPagedSelect(
        table.connection().dialect(), QStringLiteral("MID, LID, cFileName, cFileExt, cType, tModifyDate"),
        filter, PagedFileQuery::DefaultPageSize, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::unique_ptr<QSqlQuery> query =
            table.connection().select(statement.sql, statement.parameters);
        int rows = 0;
        while (query && query->next())
            ++rows;
        if (query)
            query->finish();
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_FilePage)->Arg(1)->Arg(500)->Arg(25000)->Unit(benchmark::kMillisecond);

} // namespace
