#pragma once

#include "PagedFileQuery.h"
#include "SqlFragment.h"

#include <QString>

#include <map>

namespace qelvo::ado {
class Connection;
class SqliteStatement;
} // namespace qelvo::ado

// Remembered page boundaries of one paged list: cut m is the last of the first m * pageSize
// rows of the table under the list's filter, in the list's order (PagedFileQuery), kept as
// the row's sort value and MID. A page then starts from the nearest cut before it instead
// of stepping over every skipped row. The cuts belong to one list kind, filter (text and
// values) and page size; asked about another list they know nothing. They hold until
// clear() or the next load(): the data browser reloads them when it runs its query again,
// so rows stored meanwhile are paged correctly after its refresh.
class PageCuts
{
public:
    using Kind = PagedFileQuery::Kind;

    struct Cut
    {
        int pages = 0;     // pages before the cut; 0: none, page 1 starts the list
        QString sortValue; // the sort value of the cut's row
        QString key;       // and its MID; the page after the cut starts after that row
    };

    void clear();
    // Every cut of the list and its number of rows. The number of rows, or -1 on failure
    // (the connection's errorText() tells).
    qlonglong load(qelvo::ado::Connection &connection, Kind kind, const SqlFragment &filter, int pageSize);
    // The rows counted by the last load of this list; -1 when unknown.
    qlonglong rowCount(Kind kind, const SqlFragment &filter, int pageSize) const;
    // The known cut with the most pages, but at most pages, of this list.
    Cut nearest(Kind kind, const SqlFragment &filter, int pageSize, int pages) const;
    // The known cut with the most pages whose row comes before the row with the sort value
    // and key, in the list's order; a cut placed wrongly by a text the database orders
    // otherwise only costs its user a count from the start.
    Cut below(Kind kind, const SqlFragment &filter, int pageSize, const QString &sortValue,
              const QString &key) const;
    // Keeps a cut found while paging (the key of the last row of a full page).
    void remember(Kind kind, const SqlFragment &filter, int pageSize, const Cut &cut);

private:
    static QString signature(Kind kind, const SqlFragment &filter, int pageSize);
    // The cuts of the keys read in key order, one by one; the number of rows, -1 on failure.
    qlonglong stepOverKeys(qelvo::ado::Connection &connection, qelvo::ado::SqliteStatement &keys,
                           int pageSize);
    // The cuts numbered by the database and a count of the rows after the last; the number
    // of rows, -1 on failure.
    qlonglong numberKeys(qelvo::ado::Connection &connection, Kind kind, const QString &where,
                         const SqlFragment &filter, int pageSize);
    void select(const QString &signature);

    QString m_signature;
    std::map<int, Cut> m_cuts; // by pages before
    qlonglong m_rowCount = -1;
};
