/*
 * Builds SQL fragments to be appended to a query that already has a WHERE clause, hence the
 * leading " and ". Values travel as named parameters, and the user's has a name of its own so that
 * a visibility fragment can be joined with a text condition.
 */
#include "QuickSearch.h"

#include "LiteralLike.h"

using namespace Qt::Literals::StringLiterals;

namespace {
const QString TextParameter = u"qsText"_s;
const QString QuickSearchUserParameter = u"qsUser"_s;

QString prefixOf(QuickSearch::List list)
{
    return list == QuickSearch::List::Sheets ? u" and a."_s : u" and "_s;
}
} // namespace

// The column goes into the SQL as it stands, so it must be a known column name and not typed text.
QuickSearch::Condition QuickSearch::textCondition(List list, bool shift, bool ctrl, const QString &column,
                                                  const QString &text)
{
    const QString left = prefixOf(list) + column;
    if (shift)
        return {{left + u" = :"_s + TextParameter, {{TextParameter, text}}}, ExactText};
    const QString like = left + u" LIKE :"_s + TextParameter + LiteralLike::Escape;
    if (ctrl)
        return {{like, {{TextParameter, LiteralLike::beginsWith(text)}}}, BeginsText};
    return {{like, {{TextParameter, LiteralLike::contains(text)}}}, ContainsText};
}

QuickSearch::Condition QuickSearch::styleCondition(const QString &styleType, const QString &series)
{
    Condition condition{{u" and a.cStyleType = :qsType"_s, {{u"qsType"_s, styleType}}}, ContainsText};
    if (!series.isEmpty()) {
        condition.filter.sql += u" and a.cStyleSeries = :qsSeries"_s;
        condition.filter.parameters.insert(u"qsSeries"_s, series);
    }
    return condition;
}

SqlFragment QuickSearch::visibility(List list, int rights, bool governor, const QString &userCode)
{
    if (list == List::Files) {
        // Either bit is enough: rights 0x10 masked with 0x50 is not zero.
        if (governor || (rights & (0x40 | 0x10)))
            return {};
        return {u" and cMaker = :"_s + QuickSearchUserParameter, {{QuickSearchUserParameter, userCode}}};
    }
    if (governor || (rights & 0x400))
        return {};
    // The parentheses keep the "or" from taking in rows that fail the conditions before it.
    return {u" and (a.cMaker = :"_s + QuickSearchUserParameter + u" or a.cTempleteMan = :"_s +
                QuickSearchUserParameter + u')',
            {{QuickSearchUserParameter, userCode}}};
}
