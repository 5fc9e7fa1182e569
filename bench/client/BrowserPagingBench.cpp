/*
 * Times paging, counting and locating in a table of a million files.
 * RegisterBrowserPagingBenchmarks() registers one benchmark per back end, link and measure, and
 * each calls run(). That takes the back end's shared table from BrowserTable::of(), sets up a new
 * LinkList on its connection and times one measure. The tables are made at first use and kept
 * until ReleaseBrowserPagingTables().
 */
#include "BrowsePager.h"
#include "BrowseSearch.h"
#include "BrowseVariables.h"
#include "BrowserFilters.h"
#include "BrowserQueries.h"
#include "ClientDataSet.h"
#include "DataSetBrowseGrid.h"
#include "QuickSearch.h"
#include "SchemaApplier.h"
#include "SchemaSet.h"
#include "TestDatabase.h"
#include "platform/ado/Connection.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

#include <functional>
#include <map>
#include <memory>
#include <optional>

using qelvo::ado::Connection;
using qelvo::ado::Provider;
using Kind = PagedFileQuery::Kind;

namespace {

constexpr int FileRows = 1000000;
constexpr int Users = 20;
// One of the makers u0 to u19. Row i belongs to maker i % 20, so u7 owns 50,000 of the 1,000,000
// files: rows 7, 27, 47 and so on.
const QString User = QStringLiteral("u7");
// Kept in step with the string '.prj.pla.plt.dxf.grd' in the fill statements, which cut it into
// pieces of four characters; an extension of another length would break that cut.
const QStringList Extensions{QStringLiteral(".prj"), QStringLiteral(".pla"), QStringLiteral(".plt"),
                             QStringLiteral(".dxf"), QStringLiteral(".grd")};

// The main catalog with FileRows stored files of random GUID keys: Users makers, five
// types, made on the days of the year before today, modified since and every tenth audited.
class BrowserTable
{
public:
    static std::map<Provider, std::unique_ptr<BrowserTable>> &tables()
    {
        static std::map<Provider, std::unique_ptr<BrowserTable>> made;
        return made;
    }
    // Makes the table at the first request. If filling it fails, the object stays in the map with
    // m_ready false, so later benchmarks get null at once instead of trying the long fill again.
    // Without a server the entry stays empty and null is returned too.
    static BrowserTable *of(Provider provider)
    {
        std::unique_ptr<BrowserTable> &table = tables()[provider];
        if (!table && (provider == Provider::SQLite || qelvo::dbtest::TestDatabase::isAvailable(provider)))
            table.reset(new BrowserTable(provider));
        return table && table->m_ready ? table.get() : nullptr;
    }
    Connection &connection() { return m_connection; }

private:
    // Leaves m_ready false at the first step that fails. The schema has to be in place before the
    // types and the rows, as both go into its tables.
    explicit BrowserTable(Provider provider) : m_database(provider)
    {
        QString error;
        if (!m_database.create(&error) ||
            !m_connection.open(m_database.connectionString(), Connection::OpenMode::CreateCatalogs) ||
            !applyMainSchema() || !addTypes())
            return;
        // Row 400 is file400.prj of u0: 400 % 5 = 0 picks the first extension, d = 400 % 365 = 35
        // days since it was made, and m = 35 * (57 % 4) / 4 = 8 days since it was modified. The
        // factor is at most 3/4, so no file is modified before it was made. The table counts as
        // ready only if the insert reports all FileRows rows.
        const QString rows =
            provider == Provider::SQLite
                ? QStringLiteral(
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                      "INSERT INTO TBX_File (MID, cFileName, cFileExt, cType, cFileType_, cMaker, tMakeDate, "
                      "cModifyMan, tModifyDate, cAuditMan, tAuditDate) "
                      "SELECT '{' || upper(hex(randomblob(16))) || '}', 'file' || i || e, e, 'Outer', "
                      "'Pattern', "
                      "'u' || (i % %2), datetime('now', '-' || d || ' days'), 'u' || (i % %2), "
                      "datetime('now', '-' || m || ' days'), CASE WHEN i % 10 = 0 THEN 'boss' END, "
                      "CASE WHEN i % 10 = 0 THEN datetime('now', '-' || m || ' days') END FROM "
                      "(SELECT i, substr('.prj.pla.plt.dxf.grd', (i % 5) * 4 + 1, 4) AS e, i % 365 AS d, "
                      "(i % 365) * ((i / 7) % 4) / 4 AS m FROM n) r")
                : QStringLiteral(
                      "INSERT INTO TBX_File (MID, cFileName, cFileExt, cType, cFileType_, cMaker, tMakeDate, "
                      "cModifyMan, tModifyDate, cAuditMan, tAuditDate) "
                      "SELECT '{' || upper(gen_random_uuid()::text) || '}', 'file' || i || e, e, 'Outer', "
                      "'Pattern', 'u' || (i % %2), now() - d * interval '1 day', 'u' || (i % %2), "
                      "now() - m * interval '1 day', CASE WHEN i % 10 = 0 THEN 'boss' END, "
                      "CASE WHEN i % 10 = 0 THEN now() - m * interval '1 day' END FROM "
                      "(SELECT i, substr('.prj.pla.plt.dxf.grd', (i % 5) * 4 + 1, 4) AS e, i % 365 AS d, "
                      "(i % 365) * ((i / 7) % 4) / 4 AS m FROM generate_series(1, %1) AS i) r");
        // The table as the server keeps one in use: statistics for the planner and, on
        // PostgreSQL, the visibility map that lets index-only reads skip the rows (its
        // autovacuum does both). Neither statement can be prepared, so they go as a script.
        m_ready = m_connection.execute(rows.arg(FileRows).arg(Users)) == FileRows &&
                  m_connection.executeScript(provider == Provider::SQLite ? QStringLiteral("ANALYZE")
                                                                          : QStringLiteral("VACUUM ANALYZE"));
    }
    bool applyMainSchema()
    {
        qelvo::db::SchemaSet schema;
        QStringList applied;
        return schema.load(QStringLiteral(QELVO_SCHEMA_DIR), nullptr) &&
               qelvo::db::SchemaApplier(m_connection)
                   .apply(schema.files(qelvo::db::CatalogKind::Main), &applied, nullptr);
    }
    // Registers the extensions under the keys T0 to T4 with the file type 'Pattern', the same that
    // the stored files carry. An insert that does not report exactly one row ends the setup.
    bool addTypes()
    {
        for (qsizetype i = 0; i < Extensions.size(); ++i)
            if (m_connection.execute(
                    QStringLiteral("INSERT INTO FilePathExt (MID, iType, cName, cFileType) VALUES "
                                   "(?, 0, ?, 'Pattern')"),
                    QVariantList{QStringLiteral("T%1").arg(i), Extensions.at(i)}) != 1)
                return false;
        return true;
    }

    // Declared before the connection, so that it is destroyed after it: the connection is closed
    // before its database goes.
    qelvo::dbtest::TestDatabase m_database;
    Connection m_connection;
    bool m_ready = false;
};

// A file list as the data browser sets it: one navigation link over the user's own files,
// or, without a link, the quick search of a user who sees every file for a text that every
// stored file name holds (the whole table).
struct LinkList
{
    // Leaves ready false when no filter could be built; run() checks that before using the list.
    explicit LinkList(Connection &connection, std::optional<int> link)
        : queries(connection), filters(queries, User)
    {
        rows.setConnection(&connection);
        const std::optional<BrowserFilters::FileFilter> filter =
            link ? filters.fileLink(*link, Extensions, false) : everyFileSearch();
        if (!filter)
            return;
        // The pager reads filter and columns from these variables, so they must be set before the
        // first count or page. Columns that the filter groups by are added to the base columns.
        variables.FileFilterSql = filter->filter;
        variables.FileColumnList =
            PagedFileQuery::BaseFileColumns + PagedFileQuery::withoutAlias(filter->groupColumns);
        ready = true;
    }
    // Joins three conditions: the one for file rows, a text match of "file" in cFileName, and the
    // visibility for this user. The stored names all start with "file", so the text match excludes
    // no row but still has to be evaluated.
    static std::optional<BrowserFilters::FileFilter> everyFileSearch()
    {
        const std::optional<SqlFragment> filter = BrowserFilters::join(
            {{u' ' + PagedFileQuery::FileRowsCondition, {}},
             QuickSearch::textCondition(QuickSearch::List::Files, false, false, QStringLiteral("cFileName"),
                                        QStringLiteral("file"))
                 .filter,
             QuickSearch::visibility(QuickSearch::List::Files, 0, true, User)});
        if (!filter)
            return std::nullopt;
        return BrowserFilters::FileFilter{*filter, BrowserFilters::NoGroups};
    }
    int pageCount() { return pager.LoadPageCount(Kind::Files, rows); }

    BrowserQueries queries;
    BrowserFilters filters;
    // Members are initialized in the order of their declaration: the sizes must come before
    // variables, and variables before pager, which is built on it.
    int files = PagedFileQuery::DefaultPageSize, sheets = files, fourGrid = files;
    BrowseVariables variables{files, sheets, fourGrid};
    BrowsePager pager{variables};
    ClientDataSet rows;
    bool ready = false;
};

enum class Measure
{
    FirstPage,  // the link's query starts: page 1 in the data set, before count and cuts
    MiddlePage, // with the cuts of the filter run
    LastPage,
    FilterRun, // the row count and every page cut
    BareCount, // COUNT(*) of the filter alone
    LastPageLocate,
    // A locate asked for as the count starts: the window reads its matches at once, beside the
    // count, and finds the page once the count and the cuts are in.
    LocateBeforeCount,
    // The count and cuts off the window's thread: the longest time the window's thread spends
    // between two turns of its event loop until the answer is in, as "longestStallMs".
    CountBesideWindow,
};

// Counts the list off the window's thread, turning the window's event loop until the answer
// is in, after what the window does meanwhile; the longest turn in longestStall. False when
// the count failed.
bool countBesideWindow(LinkList &list, Connection &connection, double *longestStall = nullptr,
                       const std::function<void()> &meanwhile = {})
{
    // The callback writes to these locals by reference, so this function must not return before
    // the answer is in.
    bool answered = false;
    bool counted = false;
    // A result of zero pages is treated as a failed count, since the lists measured here are
    // expected to have rows.
    list.pager.CountPages(Kind::Files, connection, [&](int pages, qlonglong, const QString &) {
        answered = true;
        counted = pages > 0;
    });
    if (meanwhile)
        meanwhile();
    // Started after meanwhile(), so the time that call takes is not counted as a turn.
    QElapsedTimer sinceLastTurn;
    sinceLastTurn.start();
    while (!answered) {
        // Returns when no event is waiting or after about 5 ms, but cannot interrupt a handler
        // that is running; a slow handler therefore shows up as one long turn.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Nanoseconds divided by 1e6 are milliseconds: 12,500,000 ns is a stall of 12.5 ms. The
        // maximum builds on the value passed in, so a caller that reuses its variable gets the
        // longest turn of all iterations.
        if (longestStall)
            *longestStall = std::max(*longestStall, double(sinceLastTurn.nsecsElapsed()) / 1e6);
        sinceLastTurn.restart();
    }
    return counted;
}

// Sets up the table and the list before any timed loop; the first benchmark of a back end
// therefore pays for the fill without it being measured. Each measure then has its own loop and
// returns.
void run(benchmark::State &state, Provider provider, std::optional<int> link, Measure measure)
{
    BrowserTable *table = BrowserTable::of(provider);
    if (!table) {
        state.SkipWithError("the file table could not be made");
        return;
    }
    LinkList list(table->connection(), link);
    if (!list.ready) {
        state.SkipWithError("the link's filter could not be built");
        return;
    }
    if (measure == Measure::FirstPage) {
        for (auto _ : state) {
            // Drops the page cuts before each read, so that page 1 is built as for a link just
            // chosen, when nothing has been counted.
            list.variables.cuts(Kind::Files).clear();
            if (!list.pager.BuildPagedSelect(Kind::Files, list.rows, 1) || list.rows.recordCount() == 0)
                state.SkipWithError("page 1 is empty");
        }
        return;
    }
    if (measure == Measure::FilterRun) {
        for (auto _ : state)
            benchmark::DoNotOptimize(list.pageCount());
        return;
    }
    if (measure == Measure::CountBesideWindow) {
        double longestStall = 0;
        for (auto _ : state)
            if (!countBesideWindow(list, table->connection(), &longestStall))
                state.SkipWithError("the count failed");
        state.counters["longestStallMs"] = longestStall;
        return;
    }
    // The baseline for the filter run and both locates: the same condition and parameters, but no
    // page cuts. The filter's text continues the WHERE clause after 1=1.
    if (measure == Measure::BareCount) {
        const SqlFragment filter = list.variables.FileFilterSql;
        for (auto _ : state)
            benchmark::DoNotOptimize(table->connection().scalar(
                QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE 1=1 ") + filter.sql, filter.parameters));
        return;
    }
    // Run once outside the timing, because it also finds the cuts that the page measures below
    // use.
    const int pages = list.pageCount();
    // With three pages or more the middle page differs from both the first and the last.
    if (pages < 3) {
        state.SkipWithError("the list has fewer than three pages");
        return;
    }
    state.counters["pages"] = pages;
    if (measure == Measure::LastPageLocate || measure == Measure::LocateBeforeCount) {
        // Opens the last page to learn the name of its first file, which the search then has to
        // find starting from page 1.
        list.pager.BuildPagedSelect(Kind::Files, list.rows, pages);
        const QString wanted =
            list.rows.value(0, list.rows.fieldIndex(QStringLiteral("cFileName"))).toString();
        BrowseSearch search(list.variables, table->connection());
        // Search messages become benchmark errors, so a search that finds nothing is not reported
        // as a quick one.
        search.warn = [&state](const QString &) { state.SkipWithError("the name was not found"); };
        search.reportDatabaseError = [&state](const QString &) { state.SkipWithError("the search failed"); };
        // The grid loads a page through this callback, so a page chosen by the search is really
        // read from the database. Page numbers passed to the pager start at 1, the grid's page
        // items at 0.
        DataSetBrowseGrid grid(
            list.rows, [&list](int page) { list.pager.BuildPagedSelect(Kind::Files, list.rows, page); });
        grid.setPageCount(pages);
        for (auto _ : state) {
            // Puts list and grid back on page 1 without timing it; otherwise every search after
            // the first would start on the page it has to reach.
            state.PauseTiming();
            list.rows.clearFilter();
            list.pager.BuildPagedSelect(Kind::Files, list.rows, 1);
            grid.choosePage(0);
            // Makes the count that follows find the cuts again; LastPageLocate keeps those from
            // pageCount().
            if (measure == Measure::LocateBeforeCount)
                list.variables.cuts(Kind::Files).clear();
            state.ResumeTiming();
            // The matches are read after the count has been started and before its answer is
            // awaited. For LastPageLocate the first condition is false, so no count runs and only
            // the search is timed.
            if (measure == Measure::LocateBeforeCount &&
                !countBesideWindow(list, table->connection(), nullptr, [&] {
                    search.ReadMatchesAhead(Kind::Files, wanted, QStringLiteral("cFileName"));
                }))
                state.SkipWithError("the count failed");
            search.FindRecordInPages(Kind::Files, grid, true, wanted, QStringLiteral("cFileName"));
            // Item pages - 1 is the last page, so a match found on an earlier page counts as an
            // error.
            if (grid.selectedPageItem() != pages - 1)
                state.SkipWithError("the search did not reach the last page");
        }
        return;
    }
    // Page numbers start at 1: 7 pages give page 4, 8 pages also page 4, and 3 pages give page 2.
    const int page = measure == Measure::MiddlePage ? (pages + 1) / 2 : pages;
    for (auto _ : state)
        if (!list.pager.BuildPagedSelect(Kind::Files, list.rows, page) || list.rows.recordCount() == 0)
            state.SkipWithError("the page is empty");
}

// One benchmark per back end, link and measure, named "<back end>/<link>/<measure>" so that
// the ratio report can pair them.
const std::vector<std::pair<std::string, Measure>> &measures()
{
    // The names become the last part of the benchmark names, and the ratios repeat them as
    // strings; a renamed measure must be changed in both places.
    static const std::vector<std::pair<std::string, Measure>> list{
        {"page1", Measure::FirstPage},
        {"middlePage", Measure::MiddlePage},
        {"lastPage", Measure::LastPage},
        {"filterRun", Measure::FilterRun},
        {"bareCount", Measure::BareCount},
        {"lastPageLocate", Measure::LastPageLocate},
        {"locateBeforeCount", Measure::LocateBeforeCount},
        {"countBesideWindow", Measure::CountBesideWindow},
    };
    return list;
}

} // namespace

// Destroys the tables with their connections, so pointers obtained from BrowserTable::of() are
// invalid afterwards. It must run after the last benchmark.
void ReleaseBrowserPagingTables()
{
    BrowserTable::tables().clear();
}

// Returns the (measured, baseline) pairs for RatioReporter, which looks the times up by exactly
// these names.
std::vector<std::pair<std::string, std::string>> RegisterBrowserPagingBenchmarks()
{
    std::vector<std::pair<std::string, std::string>> ratios;
    const std::pair<const char *, Provider> backEnds[] = {{"SQLite", Provider::SQLite},
                                                          {"PostgreSQL", Provider::PostgreSQL}};
    // The number goes to BrowserFilters::fileLink(); nullopt makes LinkList use the quick search
    // over the whole table instead.
    const std::pair<const char *, std::optional<int>> links[] = {
        {"all", 0}, {"lastWeek", 6}, {"everyFile", std::nullopt}};
    for (const auto &[backEndName, provider] : backEnds) {
        // Without a server nothing is registered for PostgreSQL, neither benchmarks nor ratios.
        if (provider != Provider::SQLite && !qelvo::dbtest::TestDatabase::isAvailable(provider))
            continue;
        for (const auto &[linkName, link] : links) {
            const std::string prefix = std::string(backEndName) + '/' + linkName + '/';
            for (const auto &[measureName, measure] : measures()) {
                // The lambda runs long after this loop has ended, so it copies the three values
                // instead of referring to the loop's variables.
                auto *benchmark = benchmark::RegisterBenchmark(
                    (prefix + measureName).c_str(),
                    [provider = provider, link = link, measure = measure](benchmark::State &state) {
                        run(state, provider, link, measure);
                    });
                benchmark->Unit(benchmark::kMillisecond);
                // Counts and locates go through the whole filter and are slow, so they get five
                // fixed iterations. The page reads are left to the library, which picks their
                // number after a warm-up of at least 0.5 s; it does not allow a warm-up together
                // with a fixed number.
                if (measure == Measure::FilterRun || measure == Measure::BareCount ||
                    measure == Measure::LastPageLocate || measure == Measure::LocateBeforeCount ||
                    measure == Measure::CountBesideWindow)
                    benchmark->Iterations(5);
                else
                    benchmark->MinWarmUpTime(0.5);
            }
            // Pages are compared with page 1, the work over the whole list with the bare count.
            // The library keeps the "/iterations:5" suffix apart from the function name, so these
            // plain names match. countBesideWindow has no pair; its result is the counter
            // longestStallMs.
            ratios.emplace_back(prefix + "middlePage", prefix + "page1");
            ratios.emplace_back(prefix + "lastPage", prefix + "page1");
            ratios.emplace_back(prefix + "filterRun", prefix + "bareCount");
            ratios.emplace_back(prefix + "lastPageLocate", prefix + "bareCount");
            ratios.emplace_back(prefix + "locateBeforeCount", prefix + "bareCount");
        }
    }
    return ratios;
}
