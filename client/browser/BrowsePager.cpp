/*
 * Opens single pages of the browser's lists and counts how many there are. Counting, on the
 * caller's connection or through a worker, also yields cuts, the keys at which pages end, and
 * these are kept with the list's variables for building later page selects. Opening a page adds
 * the cut at its end, so paging forward supplies cuts too. After opening, the list's page handler
 * is run and tied to the cursor until the next page is opened.
 */
#include "BrowsePager.h"

#include "ClientDataSet.h"
#include "PageCountWorker.h"
#include "platform/ado/Connection.h"

BrowsePager::BrowsePager(BrowseVariables &variables) : m_variables(variables) {}

BrowsePager::~BrowsePager()
{
    // The connections have the query as their context, so they would outlive the pager if not cut
    // here.
    for (const QMetaObject::Connection &attached : m_attached)
        QObject::disconnect(attached);
}

void BrowsePager::setPageHandler(Kind kind, PageHandler handler)
{
    m_handlers[BrowseVariables::index(kind)] = std::move(handler);
}

int BrowsePager::LoadPageCount(Kind kind, ClientDataSet &query)
{
    if (!query.connection())
        return -1;
    const PagedFileQuery::List list = m_variables.list(kind);
    const qlonglong rows = m_variables.cuts(kind).load(*query.connection(), kind, list.filter, list.pageSize);
    if (rows < 0)
        return -1;
    // Rounds up: 101 rows at 50 a page make 3 pages, 100 make 2, and none make 0.
    return static_cast<int>((rows + list.pageSize - 1) / list.pageSize);
}

void BrowsePager::CountPages(Kind kind, const qelvo::ado::Connection &connection, Counted counted)
{
    // One worker serves successive counts and is replaced when the connection string differs.
    if (!m_counts || m_counts->connectionString().toString() != connection.connectionString().toString())
        m_counts = std::make_unique<PageCountWorker>(connection.connectionString());
    const PagedFileQuery::List list = m_variables.list(kind);
    m_counts->count(kind, list.filter, list.pageSize,
                    [this, kind, list, counted = std::move(counted)](const PageCountWorker::Result &result) {
                        // The list may have changed while the count ran. Its cuts are stored only
                        // if filter and page size are still those counted; the callback is told
                        // the result either way.
                        const PagedFileQuery::List now = m_variables.list(kind);
                        if (result.rows >= 0 && now.filter.sql == list.filter.sql &&
                            now.filter.parameters == list.filter.parameters && now.pageSize == list.pageSize)
                            m_variables.cuts(kind) = result.cuts;
                        if (counted)
                            counted(result.rows < 0
                                        ? -1
                                        : static_cast<int>((result.rows + list.pageSize - 1) / list.pageSize),
                                    result.rows, result.errorText);
                    });
}

bool BrowsePager::BuildPagedSelect(Kind kind, ClientDataSet &query, int page)
{
    if (!query.connection())
        return query.open(QString());
    const int slot = BrowseVariables::index(kind);
    // Detached before closing and opening, so that the handler does not run on cursor moves in
    // between.
    QObject::disconnect(m_attached[slot]);
    const PagedFileQuery::Statement statement = PagedFileQuery::BuildPagedSelect(
        query.connection()->dialect(), m_variables.list(kind), page, &m_variables.cuts(kind));
    query.close();
    const bool opened = query.open(statement.sql, statement.parameters);
    if (opened)
        rememberCut(kind, query, qMax(page, 1));
    if (const PageHandler &handler = m_handlers[slot]) {
        // The handler is captured by copy, so one set later takes effect with the next page
        // opened.
        m_attached[slot] = QObject::connect(&query, &ClientDataSet::currentChanged, &query,
                                            [handler, &query](int) { handler(query); });
        handler(query);
    }
    return opened;
}

// Stores nothing for a page with fewer keys than the page size, as no full page ends there.
void BrowsePager::rememberCut(Kind kind, const ClientDataSet &query, int page)
{
    // A page with pageSize keys (a sheet's joins may repeat its key) ends at the next
    // page's cut: its last row, in the list's order, is the cut. The rows come in that
    // order, so a key differs from the one before exactly when it is new.
    const PagedFileQuery::List list = m_variables.list(kind);
    const int key = query.fieldIndex(QStringLiteral("MID"));
    const QString sortColumn = PagedFileQuery::sortColumn(kind);
    const int sort = sortColumn.isEmpty() ? -1 : query.fieldIndex(sortColumn);
    const int rows = query.recordCount();
    if (key < 0 || (!sortColumn.isEmpty() && sort < 0) || rows < list.pageSize)
        return;
    int lastRow = 0;
    int keys = 1;
    // With page size 3, keys A, A, B, C, C count three and leave lastRow at 3, the first C; as
    // page 2 this is the cut at position 6.
    for (int row = 1; row < rows && keys <= list.pageSize; ++row) {
        if (query.value(row, key).toString() != query.value(lastRow, key).toString()) {
            ++keys;
            lastRow = row;
        }
    }
    if (keys == list.pageSize)
        m_variables.cuts(kind).remember(kind, list.filter, list.pageSize,
                                        {static_cast<qlonglong>(page) * list.pageSize,
                                         sort < 0 ? QString() : query.value(lastRow, sort).toString(),
                                         query.value(lastRow, key).toString()});
}
