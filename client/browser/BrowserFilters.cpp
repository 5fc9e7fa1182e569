#include "BrowserFilters.h"

#include "BrowserQueries.h"
#include "PagedFileQuery.h"

using namespace Qt::Literals::StringLiterals;

namespace {
const QString UserParameter = u"bfUser"_s;

bool complete(const QVariantMap &parameters)
{
    for (const QVariant &value : parameters)
        if (value.toString().isEmpty())
            return false;
    return true;
}

QString dayOf(const QString &column)
{
    return u"SUBSTR(CAST("_s + column + u" AS TEXT), 1, 10)"_s;
}

SqlFragment withoutAlias(const SqlFragment &fragment)
{
    return {PagedFileQuery::withoutAlias(fragment.sql), fragment.parameters};
}
} // namespace

const QString BrowserFilters::NoGroups = u", 'NONE' as cGroup1, 'NONE' as cGroup2"_s;

BrowserFilters::BrowserFilters(BrowserQueries &queries, const QString &userCode)
    : m_queries(queries), m_userCode(userCode)
{
}

QString BrowserFilters::extensionOfItem(const QString &itemText)
{
    const qsizetype open = itemText.indexOf(u'(');
    if (open < 0)
        return {};
    const qsizetype close = itemText.indexOf(u')', open + 1);
    if (close < 0)
        return {};
    QString extension = itemText.mid(open + 1, close - open - 1);
    extension.remove(u' ');
    extension.remove(u'\t');
    return extension;
}

SqlFragment BrowserFilters::extensionsCondition(const QStringList &extensions)
{
    return inCondition(u"cFileExt"_s, extensions, u"bfExt"_s);
}

SqlFragment BrowserFilters::inCondition(const QString &expression, const QStringList &values,
                                        const QString &parameterPrefix)
{
    if (values.isEmpty())
        return {};
    SqlFragment condition;
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString name = parameterPrefix + QString::number(i);
        marks << u':' + name;
        condition.parameters.insert(name, values.at(i));
    }
    condition.sql = u" and "_s + expression + u" in ("_s + marks.join(u", "_s) + u')';
    return condition;
}

std::optional<SqlFragment> BrowserFilters::join(const QList<SqlFragment> &parts, QString *error)
{
    SqlFragment joined;
    for (const SqlFragment &part : parts) {
        for (auto it = part.parameters.cbegin(); it != part.parameters.cend(); ++it) {
            const auto known = joined.parameters.constFind(it.key());
            if (known != joined.parameters.cend() && *known != *it) {
                if (error)
                    *error = u"The parameter %1 has two values."_s.arg(it.key());
                return std::nullopt;
            }
            joined.parameters.insert(it.key(), *it);
        }
        joined.sql += part.sql;
    }
    return joined;
}

SqlFragment BrowserFilters::own(const QString &column) const
{
    return {u" and "_s + column + u" = :"_s + UserParameter, {{UserParameter, m_userCode}}};
}

SqlFragment BrowserFilters::ownSheets() const
{
    return {u" and (a.cMaker = :"_s + UserParameter + u" or a.cTempleteMan = :"_s + UserParameter + u')',
            {{UserParameter, m_userCode}}};
}

std::optional<BrowserFilters::FileFilter>
BrowserFilters::fileLink(int link, const QStringList &checkedExtensions, bool ownData)
{
    SqlFragment byLink;
    SqlFragment grouping;
    FileFilter result;
    switch (link) {
    case 0:
    case 1:
    case 2:
        break;
    case 4:
    case 5:
    case 6: {
        const BrowserQueries::DateRange range = m_queries.BuildDateRangeFilter(link - 4);
        byLink = withoutAlias(range.filter);
        grouping = withoutAlias(range.groupColumns);
        result.groupCaption = ByEventText;
        break;
    }
    case 10:
        byLink.sql = u" and cConfirmState = '2'"_s;
        break;
    case 11:
        byLink.sql = u" and cFileType_ = 'Grading'"_s;
        break;
    default:
        return std::nullopt;
    }
    if (result.groupCaption == ByTimeText)
        grouping = withoutAlias(m_queries.RecentChangeCaseSql());
    if (!complete(grouping.parameters)) {
        m_errorText = m_queries.errorText();
        return std::nullopt;
    }
    QList<SqlFragment> parts{{u" "_s + PagedFileQuery::FileRowsCondition, {}},
                             extensionsCondition(checkedExtensions),
                             byLink,
                             own(u"cMaker"_s)};
    if (link == 11 && ownData)
        parts << SqlFragment{u" and (cMaker = :"_s + UserParameter + u" or COALESCE(cGradingMan, '') = :"_s +
                                 UserParameter + u')',
                             {{UserParameter, m_userCode}}};
    parts << SqlFragment{QString(), grouping.parameters};
    const std::optional<SqlFragment> filter = join(parts, &m_errorText);
    if (!filter)
        return std::nullopt;
    result.filter = *filter;
    result.groupColumns = grouping.sql;
    return result;
}

std::optional<BrowserFilters::SheetFilter> BrowserFilters::sheetLink(int link, bool seesAll, bool ownData)
{
    SheetFilter result;
    SqlFragment byLink;
    SqlFragment grouping{NoGroups, {}};
    if (link == 0 || link == 1 || link == 2) {
        grouping = m_queries.RecentChangeCaseSql();
    } else if (link >= 4 && link <= 6) {
        const BrowserQueries::DateRange range = m_queries.BuildDateRangeFilter(link - 4);
        byLink = range.filter;
        grouping = range.groupColumns;
        result.groupCaption = ByEventText;
    } else {
        result.groupCaption = ByEventText;
    }
    if (!complete(grouping.parameters)) {
        m_errorText = m_queries.errorText();
        return std::nullopt;
    }
    QList<SqlFragment> parts{byLink};
    if (!seesAll)
        parts << ownSheets();
    if (!seesAll && ownData && link >= 4 && link <= 6)
        parts << ownSheets();
    parts << SqlFragment{QString(), grouping.parameters};
    const std::optional<SqlFragment> aliased = join(parts, &m_errorText);
    if (!aliased)
        return std::nullopt;
    result.aliased = *aliased;
    result.plain = withoutAlias(*aliased);
    result.groupColumns = grouping.sql;
    return result;
}

std::optional<BrowserFilters::FileFilter> BrowserFilters::fileCategory(const SqlFragment &lastLinkFilter,
                                                                       const QString &styleClass,
                                                                       const QString &series)
{
    QList<SqlFragment> parts{
        lastLinkFilter, own(u"cMaker"_s), {u" and cStyleA = :bfClass"_s, {{u"bfClass"_s, styleClass}}}};
    if (!series.isEmpty())
        parts << SqlFragment{u" and cStyleB = :bfSeries"_s, {{u"bfSeries"_s, series}}};
    const std::optional<SqlFragment> filter = join(parts, &m_errorText);
    if (!filter)
        return std::nullopt;
    return FileFilter{*filter, NoGroups, ByTimeText};
}

std::optional<BrowserFilters::SheetFilter>
BrowserFilters::sheetCategory(bool seesAll, const QString &styleClass, const QString &series)
{
    QList<SqlFragment> parts;
    if (!seesAll)
        parts << ownSheets();
    parts << SqlFragment{u" and a.cStyleType = :bfClass"_s, {{u"bfClass"_s, styleClass}}};
    if (!series.isEmpty())
        parts << SqlFragment{u" and a.cStyleSeries = :bfSeries"_s, {{u"bfSeries"_s, series}}};
    const std::optional<SqlFragment> aliased = join(parts, &m_errorText);
    if (!aliased)
        return std::nullopt;
    return SheetFilter{*aliased, withoutAlias(*aliased), NoGroups, ByTimeText};
}

QString BrowserFilters::categoryTreeStatement()
{
    return u"WITH RECURSIVE below (MID) AS ("
           "SELECT c.MID FROM JqNormalType c JOIN JqNormalType r ON c.PreMID = r.MID "
           "WHERE r.cTypeName = :rootName AND COALESCE(r.PreMID, '') = '' "
           "UNION SELECT c.MID FROM JqNormalType c JOIN below b ON c.PreMID = b.MID) "
           "SELECT t.* FROM JqNormalType t WHERE t.MID IN (SELECT MID FROM below) "
           "ORDER BY t.PreMID, t.iSerialNo, t.cTypeName"_s;
}

SqlFragment BrowserFilters::pastMessages(int tag, const QString &side, const QString &receiver,
                                         const QDate &today)
{
    const auto text = [](const QDate &date) { return date.toString(u"yyyy-MM-dd"_s); };
    SqlFragment messages{u"SELECT * FROM MessageCenter WHERE cDestFunc = :bfSide AND cReceiver = :bfReceiver "
                         "AND "_s +
                             dayOf(u"tMakeDate"_s) + u" < :bfToday"_s,
                         {{u"bfSide"_s, side}, {u"bfReceiver"_s, receiver}, {u"bfToday"_s, text(today)}}};
    if (tag == 1 || tag == 2) {
        messages.sql += u" AND "_s + dayOf(u"tMakeDate"_s) + u" >= :bfFrom"_s;
        messages.parameters.insert(u"bfFrom"_s, text(today.addDays(tag == 1 ? -3 : -7)));
    }
    messages.sql += u" ORDER BY tMakeDate DESC, MID"_s;
    return messages;
}
