#include "BrowserQueries.h"

#include "LocalTimeText.h"

#include <Connection.h>

using namespace Qt::Literals::StringLiterals;

namespace {
QString day(const QString &column)
{
    return u"SUBSTR(CAST("_s + column + u" AS TEXT), 1, 10)"_s;
}

QString within(const QString &column, const QString &from, const QString &to)
{
    return u"("_s + day(column) + u" >= "_s + from + u" and "_s + day(column) + u" <= "_s + to + u")"_s;
}

const QString Make = u"A.tMakeDate"_s;
const QString Modify = u"A.tModifyDate"_s;
const QString Audit = u"A.tAuditDate"_s;
} // namespace

BrowserQueries::BrowserQueries(qelvo::ado::Connection &connection) : connection_(connection) {}

BrowserQueries::DateMarks BrowserQueries::GetServerDateMarks()
{
    const QDateTime now = connection_.serverTime();
    if (!now.isValid()) {
        errorText_ = connection_.errorText();
        return {};
    }
    const QDate today = now.date();
    const auto text = [](const QDate &date) { return date.toString(u"yyyy-MM-dd"_s); };
    return {text(today), text(today.addDays(-2)), text(today.addDays(-6))};
}

BrowserQueries::DateRange BrowserQueries::BuildDateRangeFilter(int kind)
{
    if (!marks_.isComplete())
        marks_ = GetServerDateMarks();
    const QString start = kind == 0   ? marks_.today
                          : kind == 1 ? marks_.threeDays
                          : kind == 2 ? marks_.week
                                      : QString();
    const QVariantMap parameters{{u"qfRangeStart"_s, start}, {u"qfRangeEnd"_s, marks_.today}};
    const QString from = u":qfRangeStart"_s, to = u":qfRangeEnd"_s;
    DateRange range;
    range.filter = {u" and ("_s + within(Make, from, to) + u" or "_s + within(Modify, from, to) + u" or "_s +
                        within(Audit, from, to) + u")"_s,
                    parameters};
    range.groupColumns = {u", case when "_s + within(Audit, from, to) + u" then 'Audit' when "_s +
                              within(Modify, from, to) + u" then 'Edit' when "_s + within(Make, from, to) +
                              u" then 'New' else null end as cGroup2, 'NONE' as cGroup1"_s,
                          parameters};
    return range;
}

SqlFragment BrowserQueries::RecentChangeCaseSql()
{
    const DateMarks marks = GetServerDateMarks();
    const QString today = u":qfToday"_s, three = u":qfThreeDays"_s, week = u":qfWeek"_s;
    const auto anyWithin = [&](const QString &from) {
        return within(Audit, from, today) + u" or "_s + within(Modify, from, today) + u" or "_s +
               within(Make, from, today);
    };
    const QString sql = u", case when "_s + day(Audit) + u" = "_s + today + u" or "_s + day(Modify) +
                        u" = "_s + today + u" or "_s + day(Make) + u" = "_s + today +
                        u" then 'aatoday' when "_s + anyWithin(three) + u" then 'bbthree' when "_s +
                        anyWithin(week) + u" then 'ccweek' else 'ddmore' end as cGroup1, 'NONE' as cGroup2"_s;
    return {sql,
            {{u"qfToday"_s, marks.today}, {u"qfThreeDays"_s, marks.threeDays}, {u"qfWeek"_s, marks.week}}};
}

QString BrowserQueries::scalarText(const QString &sql, const QVariantList &parameters)
{
    const QVariant value = connection_.scalar(sql, parameters);
    if (!value.isValid() && !connection_.errorText().isEmpty())
        errorText_ = connection_.errorText();
    return value.isNull() ? QString() : value.toString();
}

QString BrowserQueries::GetSortValue(const QString &mid, int kind)
{
    switch (kind) {
    case 0:
        return scalarText(u"SELECT cSort FROM TBX_File WHERE MID = ?"_s, {mid});
    case 1:
        return scalarText(u"SELECT cTempleteType FROM JqTemplete WHERE MID = ?"_s, {mid});
    case 2:
        return scalarText(u"SELECT F.cSort FROM TBX_File F WHERE F.LID = ? AND F.cFileExt IN "
                          "(SELECT cName FROM FilePathExt WHERE iType = 0 AND cFileType = 'Pattern') "
                          "AND F.cType <> '' AND F.cType <> 'Draw'"_s,
                          {mid});
    default:
        return {};
    }
}

QString BrowserQueries::GetServerTimeText()
{
    const QDateTime now = connection_.serverTime();
    if (!now.isValid()) {
        errorText_ = connection_.errorText();
        return {};
    }
    return FormatDateTimeText(now, DateTimeSeparators::ofSystem(), true);
}
