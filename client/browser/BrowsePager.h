#pragma once

#include "BrowseVariables.h"

#include <QMetaObject>

#include <array>
#include <functional>

class ClientDataSet;

// Loads pages of the data browser's lists into their data sets. Each kind may have one
// page handler, which the data browser uses both after a page is opened and after the
// cursor moves: it is kept off while the page loads, then attached and called once.
class BrowsePager
{
public:
    using Kind = BrowseVariables::Kind;
    using PageHandler = std::function<void(ClientDataSet &)>;

    explicit BrowsePager(BrowseVariables &variables);
    ~BrowsePager();
    BrowsePager(const BrowsePager &) = delete;
    BrowsePager &operator=(const BrowsePager &) = delete;

    void setPageHandler(Kind kind, PageHandler handler);

    // Runs the kind's list query again on the query's connection: counts its rows and
    // remembers its page cuts. The number of pages, or -1 on failure (the connection's
    // errorText() tells).
    int LoadPageCount(Kind kind, ClientDataSet &query);
    // Puts the page statement (page from 1) into the query and opens it. False with the
    // reason in the query's errorText() when it fails.
    bool BuildPagedSelect(Kind kind, ClientDataSet &query, int page);

private:
    void rememberCut(Kind kind, const ClientDataSet &query, int page);

    BrowseVariables &m_variables;
    std::array<PageHandler, 3> m_handlers;
    std::array<QMetaObject::Connection, 3> m_attached;
};
