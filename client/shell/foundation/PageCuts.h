#pragma once

#include "PagedFileQuery.h"
#include "SqlFragment.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace qelvo::ado {
class Connection;
class Dialect;
class SqliteStatement;
} // namespace qelvo::ado

// Remembered places in one paged list: a cut tells how many rows of the table under the
// list's filter, in the list's order (PagedFileQuery), come before it, and where the rows
// after it start: right after a row (its sort value and MID) or, for the files, at the first
// key from a text on. A page then starts from the nearest cut before it and steps over the
// few rows between, instead of over every skipped row. The cuts belong to one list kind,
// filter (text and values) and page size; asked about another list they know nothing. They
// hold until clear() or the next load(): the data browser reloads them when it runs its
// query again, so rows stored meanwhile are paged correctly after its refresh.
class PageCuts
{
public:
    using Kind = PagedFileQuery::Kind;

    struct Cut
    {
        qlonglong rows = 0;   // rows before the cut; 0: none, the list starts there
        QString sortValue;    // the sort value of the cut's row
        QString key;          // and its MID; the rows after the cut start after that row
        bool fromKey = false; // or, with this set, at the first MID from the key on
    };

    // Where the file list is counted per key prefix (PostgreSQL, a database collating by code
    // point): about as many sampled keys as tell the prefix length, the rows of one prefix a
    // page steps over at most where the keys allow it, and the rows below which numbering
    // them all costs little and cuts every page exactly; and the server's parallel workers the
    // count of a long list may take at most.
    struct PrefixCounting
    {
        double sampledKeys = 8000;
        double rowsPerPrefix = 2000;
        double numberedListRows = 100000;
        int parallelWorkers = 6;
    };

    PageCuts();
    explicit PageCuts(const PrefixCounting &counting);

    void clear();
    // Every cut of the list and its number of rows. The number of rows, or -1 on failure
    // (the connection's errorText() tells).
    qlonglong load(qelvo::ado::Connection &connection, Kind kind, const SqlFragment &filter, int pageSize);
    // The rows counted by the last load of this list; -1 when unknown.
    qlonglong rowCount(Kind kind, const SqlFragment &filter, int pageSize) const;
    // The known cut with the most rows before it, but at most rows, of this list.
    Cut nearest(Kind kind, const SqlFragment &filter, int pageSize, qlonglong rows) const;
    // The known cut with the most rows before it that comes before the row with the sort
    // value and key, in the list's order; a cut placed wrongly by a text the database orders
    // otherwise only costs its user a count from the start.
    Cut below(Kind kind, const SqlFragment &filter, int pageSize, const QString &sortValue,
              const QString &key) const;
    // Keeps a cut found while paging (the key of the last row of a full page).
    void remember(Kind kind, const SqlFragment &filter, int pageSize, const Cut &cut);
    // The condition that a row comes after the cut, its values bound into values under the
    // two parameter names.
    static QString afterCut(const qelvo::ado::Dialect &dialect, Kind kind, const Cut &cut,
                            const QString &sortParameter, const QString &keyParameter, QVariantMap &values);

private:
    static QString signature(Kind kind, const SqlFragment &filter, int pageSize);
    // The cuts of the keys read in key order, one by one; the number of rows, -1 on failure.
    qlonglong stepOverKeys(qelvo::ado::Connection &connection, qelvo::ado::SqliteStatement &keys,
                           int pageSize);
    // The same from the file keys read in any order, sorted as the key's collation sorts them
    // (SQLite's NOCASE).
    qlonglong sortKeys(qelvo::ado::Connection &connection, qelvo::ado::SqliteStatement &keys, int pageSize);
    // The cuts numbered by the database and a count of the rows after the last; the number
    // of rows, -1 on failure.
    qlonglong numberKeys(qelvo::ado::Connection &connection, Kind kind, const QString &where,
                         const SqlFragment &filter, int pageSize);
    // Keys of the file list, lowered as citext lowers them, each standing for rowsPerKey rows.
    struct FileKeySample
    {
        QStringList keys;
        double rowsPerKey = 1;
    };
    // About m_counting.sampledKeys of the table's keys under the filter; none on failure.
    std::optional<FileKeySample> sampleFileKeys(qelvo::ado::Connection &connection, const QString &where,
                                                const SqlFragment &filter) const;
    // The cuts at the starts of the file keys' prefixes of that length, from one count of the
    // rows per prefix; the number of rows, -1 on failure.
    qlonglong countPrefixes(qelvo::ado::Connection &connection, const QString &where,
                            const SqlFragment &filter, int prefixLength);
    void select(const QString &signature);

    PrefixCounting m_counting;
    QString m_signature;
    std::map<qlonglong, Cut> m_cuts; // by rows before
    qlonglong m_rowCount = -1;
};
