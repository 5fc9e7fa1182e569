/*
 * Builds the SQL of the four-grid view as text plus named parameters and runs none of it. The
 * condition builders return fragments starting with " AND ", to be appended to a WHERE clause that
 * already has a term, and an empty fragment adds no restriction. Customer, date and style
 * conditions expect the sheet table under the alias a and use different parameter names, so they
 * can be joined in one statement.
 */
#include "FourGridQueries.h"

#include "LiteralLike.h"

#include "PagedFileQuery.h"
#include "platform/ado/Dialect.h"

using namespace Qt::Literals::StringLiterals;

namespace {
QString dayText(const QDate &date)
{
    return date.toString(u"yyyy-MM-dd"_s);
}

// Cuts the time of day off: "2024-03-05 14:30:00" becomes "2024-03-05". In this form text order is
// date order, so dayText must keep the same pattern.
const QString MakeDay = u"SUBSTR(CAST(a.tMakeDate AS TEXT), 1, 10)"_s;
} // namespace

QString FourGridQueries::styleTreeStatement()
{
    // COALESCE folds NULL and '' into one group. The sheet conditions below fold the same way, so
    // a node with an empty category or series finds its NULL rows too.
    return u"SELECT COALESCE(cStyleType, '') AS cStyleType, COALESCE(cStyleSeries, '') AS cStyleSeries, "
           "COALESCE(cCompStyleNo, '') AS cCompStyleNo FROM JqTemplete "
           "GROUP BY COALESCE(cStyleType, ''), COALESCE(cStyleSeries, ''), COALESCE(cCompStyleNo, '') "
           "ORDER BY 1, 2, 3"_s;
}

QString FourGridQueries::customerListStatement(const qelvo::ado::Dialect &dialect)
{
    return dialect.limited(u"SELECT DISTINCT cCustomerName FROM JqTemplete ORDER BY cCustomerName"_s, 20);
}

SqlFragment FourGridQueries::CustomerCondition(const QueryBar &bar)
{
    if (!bar.customer || bar.customerText.isEmpty())
        return {};
    if (bar.exact)
        return {u" AND a.cCustomerName = :fgCustomer"_s, {{u"fgCustomer"_s, bar.customerText}}};
    return {u" AND a.cCustomerName LIKE :fgCustomer"_s + LiteralLike::Escape,
            {{u"fgCustomer"_s, LiteralLike::contains(bar.customerText)}}};
}

SqlFragment FourGridQueries::MakeDateCondition(const QueryBar &bar)
{
    SqlFragment condition;
    if (!bar.makeDate)
        return condition;
    // Without an end date, from is a single day and until is ignored.
    if (!bar.to) {
        condition.sql = u" AND "_s + MakeDay + u" = :fgMadeOn"_s;
        condition.parameters.insert(u"fgMadeOn"_s, dayText(bar.from));
        return condition;
    }
    // Either end may be missing, and both are inclusive. An invalid date would become '' and, as
    // upper bound, drop every dated row.
    if (bar.from.isValid()) {
        condition.sql += u" AND "_s + MakeDay + u" >= :fgMadeFrom"_s;
        condition.parameters.insert(u"fgMadeFrom"_s, dayText(bar.from));
    }
    if (bar.until.isValid()) {
        condition.sql += u" AND "_s + MakeDay + u" <= :fgMadeUntil"_s;
        condition.parameters.insert(u"fgMadeUntil"_s, dayText(bar.until));
    }
    return condition;
}

SqlFragment FourGridQueries::styleCondition(const QString &category, const QString *series)
{
    SqlFragment condition{u" AND COALESCE(a.cStyleType, '') = :fgCategory"_s, {{u"fgCategory"_s, category}}};
    // A null pointer means the whole category; a pointer to an empty string means only its sheets
    // without a series.
    if (series) {
        condition.sql += u" AND COALESCE(a.cStyleSeries, '') = :fgSeries"_s;
        condition.parameters.insert(u"fgSeries"_s, *series);
    }
    return condition;
}

SqlFragment FourGridQueries::styleSheets(const QString &category, const QString &series,
                                         const QString &styleNo)
{
    // The left join keeps sheets without a picture. Rows multiply: two sheets of a style with
    // three plate pictures give six.
    return {u"SELECT a.*, b.TMID, b.iPicture FROM JqTemplete a LEFT JOIN ("
            "SELECT s.cCompStyleNo, p.MID AS TMID, p.iPicture FROM JqBasicStyle s "
            "JOIN jqerppictur.JqPicture p ON p.LID = s.MID "
            "WHERE p.cFileType = 'Plate' AND COALESCE(p.LID, '') <> '' AND s.cCompStyleNo = :fgStyle"
            ") b ON a.cCompStyleNo = b.cCompStyleNo "
            "WHERE a.cCompStyleNo = :fgStyle AND COALESCE(a.cStyleType, '') = :fgCategory "
            "AND COALESCE(a.cStyleSeries, '') = :fgSeries ORDER BY a.MID"_s,
            {{u"fgStyle"_s, styleNo}, {u"fgCategory"_s, category}, {u"fgSeries"_s, series}}};
}

SqlFragment FourGridQueries::processDrawings(const SqlFragment &condition)
{
    // The table has no alias here, so the condition must use bare column names.
    return {u"SELECT "_s + PagedFileQuery::BaseFileColumns +
                u" FROM TBX_File WHERE COALESCE(cType, '') = 'Draw' AND cFileType IN ('Spec', 'WorkUp')"_s +
                condition.sql + u" ORDER BY MID"_s,
            condition.parameters};
}

SqlFragment FourGridQueries::patternFiles(const SqlFragment &condition)
{
    return {u"SELECT "_s + PagedFileQuery::BaseFileColumns + u" FROM TBX_File WHERE 1=1 "_s +
                PagedFileQuery::FileRowsCondition + condition.sql + u" ORDER BY MID"_s,
            condition.parameters};
}

SqlFragment FourGridQueries::drawingsOfSheet(const QString &sheetKey)
{
    return {u" AND LID = :fgSheet"_s, {{u"fgSheet"_s, sheetKey}}};
}

SqlFragment FourGridQueries::patternsOfSheet(const QString &sheetKey, const QString &styleNo)
{
    // A file with a sheet key shows only under that sheet; one without shows under every sheet of
    // its style. The outer brackets keep the OR from escaping the preceding conditions.
    return {u" AND ((COALESCE(LID, '') = '' AND cStyleNo = :fgStyleNo) OR (COALESCE(LID, '') <> '' AND "
            "LID = :fgSheet))"_s,
            {{u"fgSheet"_s, sheetKey}, {u"fgStyleNo"_s, styleNo}}};
}

SqlFragment FourGridQueries::sheetPictures(const QString &sheetKey)
{
    // With an empty key this finds nothing, rather than the pictures whose LID is empty.
    return {u"SELECT * FROM jqerppictur.JqPicture WHERE COALESCE(LID, '') <> '' AND LID = :fgSheet "
            "ORDER BY MID"_s,
            {{u"fgSheet"_s, sheetKey}}};
}

SqlFragment FourGridQueries::accompanyingPieces(const QString &sheetKey)
{
    // TMID keeps the picture's key apart from the piece's own MID; it is NULL for a piece without
    // a picture.
    return {u"SELECT t.*, p.iMinPicture, p.MID AS TMID FROM JqTempletPic t "
            "LEFT JOIN jqerppictur.JqPicture p ON p.LID = t.MID "
            "WHERE t.LID = :fgSheet AND t.cPicCode = 'Foil' ORDER BY t.iSerialNo, t.MID"_s,
            {{u"fgSheet"_s, sheetKey}}};
}
