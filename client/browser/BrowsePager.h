#pragma once

#include "BrowseVariables.h"

#include <QMetaObject>

#include <array>
#include <functional>
#include <memory>

class ClientDataSet;
class PageCountWorker;
namespace qelvo::ado {
class Connection;
}

// Loads pages of the data browser's lists into their data sets. Each kind may have one
// page handler, which the data browser uses both after a page is opened and after the
// cursor moves: it is kept off while the page loads, then attached and called once.
class BrowsePager
{
public:
    using Kind = BrowseVariables::Kind;
    using PageHandler = std::function<void(ClientDataSet &)>;
    // The number of pages and rows of a counted list; -1 pages on failure, with the reason.
    using Counted = std::function<void(int pages, qlonglong rows, const QString &errorText)>;

    explicit BrowsePager(BrowseVariables &variables);
    ~BrowsePager();
    BrowsePager(const BrowsePager &) = delete;
    BrowsePager &operator=(const BrowsePager &) = delete;

    void setPageHandler(Kind kind, PageHandler handler);

    // Runs the kind's list query again on the query's connection: counts its rows and
    // remembers its page cuts. The number of pages, or -1 on failure (the connection's
    // errorText() tells).
    int LoadPageCount(Kind kind, ClientDataSet &query);
    // The same off the window's thread, over a connection of its own to the connection's
    // database: the kind's page cuts are taken when the answer comes back on this thread,
    // unless the kind's list changed meanwhile; counted is called either way.
    void CountPages(Kind kind, const qelvo::ado::Connection &connection, Counted counted);
    // Puts the page statement (page from 1) into the query and opens it. False with the
    // reason in the query's errorText() when it fails.
    bool BuildPagedSelect(Kind kind, ClientDataSet &query, int page);

private:
    void rememberCut(Kind kind, const ClientDataSet &query, int page);

    BrowseVariables &m_variables;
    std::array<PageHandler, 3> m_handlers;
    std::array<QMetaObject::Connection, 3> m_attached;
    std::unique_ptr<PageCountWorker> m_counts;
};
