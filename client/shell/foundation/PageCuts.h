#pragma once

#include "SqlFragment.h"

#include <QString>

#include <map>

namespace qelvo::ado {
class Connection;
class SqliteStatement;
} // namespace qelvo::ado

// Remembered page boundaries of one paged list: cut m is the largest MID among the first
// m * pageSize rows of the table under the list's filter, in MID order. A page then starts
// from the nearest cut before it instead of stepping over every skipped row. The cuts
// belong to one table, filter (text and values) and page size; asked about another list
// they know nothing. They hold until clear() or the next load(): the data browser reloads
// them when it runs its query again, so rows stored meanwhile are paged correctly after
// its refresh.
class PageCuts
{
public:
    struct Cut
    {
        int pages = 0; // pages before the key
        QString key;   // the page after them starts above this key; empty before page 1
    };

    void clear();
    // Every cut of the list and its number of rows. The number of rows, or -1 on failure
    // (the connection's errorText() tells).
    qlonglong load(qelvo::ado::Connection &connection, const QString &table, const SqlFragment &filter,
                   int pageSize);
    // The rows counted by the last load of this list; -1 when unknown.
    qlonglong rowCount(const QString &table, const SqlFragment &filter, int pageSize) const;
    // The known cut with the most pages, but at most pages, of this list.
    Cut nearest(const QString &table, const SqlFragment &filter, int pageSize, int pages) const;
    // The known cut with the most pages whose key lies below the key (in the database's
    // key order, which the cuts follow).
    Cut below(const QString &table, const SqlFragment &filter, int pageSize, const QString &key) const;
    // Keeps a cut found while paging (the key of the last row of a full page).
    void remember(const QString &table, const SqlFragment &filter, int pageSize, const Cut &cut);

private:
    static QString signature(const QString &table, const SqlFragment &filter, int pageSize);
    // The cuts of the keys read in key order, one by one; the number of rows, -1 on failure.
    qlonglong stepOverKeys(qelvo::ado::Connection &connection, qelvo::ado::SqliteStatement &keys,
                           int pageSize);
    // The cuts numbered by the database and a count of the rows after the last; the number
    // of rows, -1 on failure.
    qlonglong numberKeys(qelvo::ado::Connection &connection, const QString &table, const QString &where,
                         const SqlFragment &filter, int pageSize);
    void select(const QString &signature);

    QString m_signature;
    std::map<int, QString> m_keys; // pages before -> key
    qlonglong m_rowCount = -1;
};
