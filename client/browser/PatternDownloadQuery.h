#pragma once

#include "SqlFragment.h"

#include <QDate>
#include <QStringList>

// The statement of the pattern-file download list, made of five parts in this order: the
// base (options, rights), the date filter, the owner filter, the search filter and the
// order. Every value is a named parameter.
class PatternDownloadQuery
{
public:
    enum class DateItem
    {
        All,
        Today,
        LastThreeDays,
        LastWeek
    };
    enum class SearchField
    {
        FileName,
        StyleNo
    };
    enum class SearchWay
    {
        Exact,
        BeginsWith,
        EndsWith,
        Contains
    };
    struct Options
    {
        bool withGrading = false;
        bool confirmedOnly = true;
        bool excludeMarked = true;
        bool seesOthers = false; // rights bit 0x10 or 0x40
        QString userCode;
    };

    void setBase(const Options &options);
    void setDate(DateItem item, const QDate &today);
    void setOwners(const QStringList &owners);
    void setSearch(SearchField field, SearchWay way, const QString &text);
    void clearSearch();

    // The list's statement; the owners' statement is the base alone.
    SqlFragment statement() const;
    SqlFragment ownersStatement() const;

private:
    SqlFragment m_base;
    SqlFragment m_date;
    SqlFragment m_owners;
    SqlFragment m_search;
};
