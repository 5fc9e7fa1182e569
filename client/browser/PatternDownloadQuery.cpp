#include "PatternDownloadQuery.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Columns =
    u"SELECT f.MID, f.LID, f.cFileName, f.cTempletNo, f.cStyleNo, f.cMaker, f.tMakeDate, f.tLastAccessTime, "
    u"f.cFileExt, f.cFileType_, f.cConfirmState, f.iMinPicture, "
    u"(SELECT MIN(s.MID) FROM JqBasicStyle s WHERE s.cCompStyleNo = f.cStyleNo) AS PicLID FROM TBX_File f "_s;

QString patternDownloadQueryDayOf(const QString &column)
{
    return u"SUBSTR(CAST(%1 AS TEXT), 1, 10)"_s.arg(column);
}

// The text as a LIKE pattern that matches it literally ("\\" escapes).
QString likeLiteral(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == u'%' || c == u'_' || c == u'\\')
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

void append(SqlFragment &to, const SqlFragment &part)
{
    to.sql += part.sql;
    for (auto it = part.parameters.cbegin(); it != part.parameters.cend(); ++it)
        to.parameters.insert(it.key(), it.value());
}

} // namespace

void PatternDownloadQuery::setBase(const Options &options)
{
    m_base = {};
    m_base.sql = options.withGrading ? u"WHERE COALESCE(f.cFileType_, '') IN ('Pattern', 'Grading')"_s
                                     : u"WHERE COALESCE(f.cFileType_, '') = 'Pattern'"_s;
    if (options.confirmedOnly)
        m_base.sql += u" AND COALESCE(f.cConfirmState, '0') = '1'"_s;
    if (!options.seesOthers) {
        m_base.sql += u" AND f.cMaker = :baseUser"_s;
        m_base.parameters.insert(u"baseUser"_s, options.userCode);
    }
    if (options.excludeMarked)
        m_base.sql += u" AND f.MID NOT IN (SELECT m.MID FROM TBX_MarkFileList m WHERE m.MID IS NOT NULL AND "
                      u"COALESCE(m.LID, '') <> '' AND m.LID IN (SELECT l.MID FROM TBX_File l WHERE "
                      u"l.cFileType_ = 'Layout'))"_s;
}

void PatternDownloadQuery::setDate(DateItem item, const QDate &today)
{
    m_date = {};
    const auto text = [](const QDate &day) { return day.toString(u"yyyy-MM-dd"_s); };
    switch (item) {
    case DateItem::All:
        return;
    case DateItem::Today:
        m_date.sql = u" AND %1 = :today"_s.arg(patternDownloadQueryDayOf(u"f.tMakeDate"_s));
        m_date.parameters.insert(u"today"_s, text(today));
        return;
    case DateItem::LastThreeDays:
    case DateItem::LastWeek:
        m_date.sql =
            u" AND %1 BETWEEN :fromDay AND :toDay"_s.arg(patternDownloadQueryDayOf(u"f.tMakeDate"_s));
        m_date.parameters.insert(u"fromDay"_s, text(today.addDays(item == DateItem::LastWeek ? -6 : -2)));
        m_date.parameters.insert(u"toDay"_s, text(today));
        return;
    }
}

void PatternDownloadQuery::setOwners(const QStringList &owners)
{
    m_owners = {};
    if (owners.isEmpty())
        return;
    QStringList marks;
    for (qsizetype i = 0; i < owners.size(); ++i) {
        const QString name = u"owner%1"_s.arg(i);
        marks << u":"_s + name;
        m_owners.parameters.insert(name, owners.at(i));
    }
    m_owners.sql = u" AND f.cMaker IN (%1)"_s.arg(marks.join(u", "_s));
}

void PatternDownloadQuery::setSearch(SearchField field, SearchWay way, const QString &text)
{
    const QString column = field == SearchField::FileName ? u"f.cFileName"_s : u"f.cStyleNo"_s;
    m_search = {};
    if (way == SearchWay::Exact) {
        m_search.sql = u" AND %1 = :searchText"_s.arg(column);
        m_search.parameters.insert(u"searchText"_s, text);
        return;
    }
    const QString literal = likeLiteral(text);
    const QString pattern = way == SearchWay::BeginsWith ? literal + u'%'
                            : way == SearchWay::EndsWith ? u'%' + literal
                                                         : u'%' + literal + u'%';
    m_search.sql = u" AND %1 LIKE :searchText ESCAPE '\\'"_s.arg(column);
    m_search.parameters.insert(u"searchText"_s, pattern);
}

void PatternDownloadQuery::clearSearch()
{
    m_search = {};
}

SqlFragment PatternDownloadQuery::statement() const
{
    SqlFragment whole{Columns, {}};
    for (const SqlFragment *part : {&m_base, &m_date, &m_owners, &m_search})
        append(whole, *part);
    whole.sql += u" ORDER BY f.cMaker, f.tLastAccessTime"_s;
    return whole;
}

SqlFragment PatternDownloadQuery::ownersStatement() const
{
    SqlFragment owners{u"SELECT DISTINCT f.cMaker FROM TBX_File f "_s, {}};
    append(owners, m_base);
    owners.sql += u" ORDER BY f.cMaker"_s;
    return owners;
}
