#pragma once

#include "BrowseVariables.h"

#include <functional>
#include <memory>
#include <optional>

class BrowseGrid;
class QSqlQuery;

namespace qelvo::ado {
class Connection;
}

// The data browser's search across pages: finds a text in a column of a list kind, moves
// the list to the page of the first match when the loaded page has none, and steps
// through the distinct matching values. The text is a bound LIKE pattern in the
// statements; the column must be a plain column name (anything else finds nothing).
class BrowseSearch
{
public:
    using Kind = BrowseVariables::Kind;

    static constexpr int NotFoundText = 96;

    BrowseSearch(BrowseVariables &variables, qelvo::ado::Connection &connection);

    // The warning shown when nothing matches anywhere, and the error display of failed
    // statements; both default to the service object's boxes.
    std::function<void(const QString &text)> warn;
    std::function<void(const QString &providerText)> reportDatabaseError;

    void FindRecordInPages(Kind kind, BrowseGrid &grid, bool newSearch, const QString &text,
                           const QString &column);
    // Reads a new search's matches ahead, while the list is still being counted: the next new
    // search of the same list, text and column takes them instead of reading them again. One
    // that fails is read again by that search, which reports it.
    void ReadMatchesAhead(Kind kind, const QString &text, const QString &column);
    // One step through the kind's matches; nothing at either end.
    void FindNextMatch(Kind kind, bool backwards, BrowseGrid &grid, const QString &column);
    // The kind's position becomes the index of the first shown row's value in its matches
    // (-1 when it is not among them); unchanged while there are no matches.
    void SetMatchPosition(Kind kind, const BrowseGrid &grid, const QString &column);

    // The page (from 1) of the list's row with the key, counted from the nearest page cut
    // before it; a row of the table outside the list gives the page after the list's last
    // row before it, a key of no row 0, -1 a failure.
    int pageOfKey(Kind kind, const QString &key);

    static bool isColumnName(const QString &column);

private:
    // The first row of the list whose column holds a pattern: its sort value and key.
    struct FirstMatch
    {
        bool found = false;
        QString sortValue;
        QString key;
    };

    // A new search's distinct matching values and first matching row, for a list and column.
    struct Matches
    {
        Kind kind = Kind::Files;
        SqlFragment filter;
        QString column;
        QString pattern;
        QStringList values;
        FirstMatch first;
    };

    // The selected columns of the kind's rows whose column holds the pattern, in the list's
    // order; at most rows of them when given.
    std::unique_ptr<QSqlQuery> selectMatches(Kind kind, const QString &selected, const QString &column,
                                             const QString &pattern, std::optional<int> rows);
    // The sort value and key of a row, as selected.
    static QString rowColumns(Kind kind);
    // The distinct matching values of the kind's list and the first matching row.
    bool collectMatches(Kind kind, const QString &column, const QString &pattern, Matches &matches);
    // The page (from 1) that holds the first matching row; 0 when none, -1 on failure.
    int pageOfFirstMatch(Kind kind, const QString &column, const QString &pattern);
    int pageOfMatch(Kind kind, const FirstMatch &match);
    // The page (from 1) of the row with the sort value and key; -1 on failure.
    int pageOfRow(Kind kind, const QString &sortValue, const QString &key);
    QString where(Kind kind) const;
    void failed();

    BrowseVariables &m_variables;
    qelvo::ado::Connection &m_connection;
    std::optional<Matches> m_ahead;
};
