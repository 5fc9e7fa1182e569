#pragma once

#include "SqlFragment.h"

#include <QString>

namespace qelvo::ado {
class Connection;
}

// The database-side helpers of the client's lists: date marks from the server's clock,
// the filter and grouping fragments of recent changes (table alias A, columns
// tMakeDate, tModifyDate, tAuditDate compared as "yyyy-mm-dd" texts), sort values and
// the server's time as text. Database failures give empty results; errorText() tells.
class BrowserQueries
{
public:
    struct DateMarks
    {
        QString today;     // T
        QString threeDays; // T minus 2 days
        QString week;      // T minus 6 days
        bool isComplete() const { return !today.isEmpty() && !threeDays.isEmpty() && !week.isEmpty(); }
    };
    struct DateRange
    {
        SqlFragment groupColumns;
        SqlFragment filter;
    };

    explicit BrowserQueries(qelvo::ado::Connection &connection);

    DateMarks GetServerDateMarks();
    // kind 0 today, 1 within three days, 2 within a week. The marks are fetched on first
    // use and kept for the run.
    DateRange BuildDateRangeFilter(int kind);
    // cGroup1 by the most recent of the three dates, and 'NONE' as cGroup2; the marks are
    // fetched anew.
    SqlFragment RecentChangeCaseSql();
    // kind 0 the file's progress version, 1 the sheet's type, 2 the progress version of the
    // sheet's first pattern file.
    QString GetSortValue(const QString &mid, int kind);
    // The server's current time as "yyyy" D "mm" D "dd hh" T "mm" T "ss.zzz" with the
    // locale's separators.
    QString GetServerTimeText();

    QString errorText() const { return errorText_; }

private:
    QString scalarText(const QString &sql, const QVariantList &parameters);

    qelvo::ado::Connection &connection_;
    DateMarks marks_;
    QString errorText_;
};
