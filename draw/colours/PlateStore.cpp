/*
 * Lists, counts and edits the colour plates kept in FashionThemePlate. That table is a tree: a
 * category has no LID, a plate's LID is its category's key, and a member's LID is the key of its
 * owner. Listings of the user's own rows compare cMaker with m_user, while the EveryMaker and
 * ColourRows listings leave the maker out. Member counts and member pages build their WHERE from
 * the same helper, so a count fits the pages read with it.
 */
#include "PlateStore.h"

#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/BoundText.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "platform/ado/ScopedTransaction.h"

namespace {

// Holds one placeholder, for the user, which a statement that embeds it must bind as well.
const QString kOwnCategories = QStringLiteral(
    "SELECT MID FROM FashionThemePlate WHERE COALESCE(LID, '') = '' AND COALESCE(cMaker, '') = ?");
// The library row of a member's own library colour (current theme), and that of its colour
// with the lowest key (every other listing).
const QString kOwnLibraryColour = QStringLiteral("b.MID = a.TID");
// Several library rows can have the same colour value. Joining on the value alone would repeat a
// member once for each of them and upset the paging; MIN picks a single row.
const QString kLowestLibraryColour =
    QStringLiteral("b.MID = (SELECT MIN(b2.MID) FROM JqBasicColor b2 WHERE b2.iColType = a.iColor)");

} // namespace

// These texts are stored in cKind and compared by MemberFilter, so changed texts would no longer
// find the members already stored.
QString MemberKind(bool main)
{
    return main ? QStringLiteral("Main") : QStringLiteral("NonMain");
}

bool PlateStore::Themes(QList<ThemeRow> &themes)
{
    themes.clear();
    // COALESCE sorts a NULL type or theme together with the empty ones, and the key settles ties,
    // so the order is the same on each read.
    const bool rows = m_data.ExecSql(QStringLiteral("SELECT MID, cType, cTheme FROM FashionManage ORDER BY "
                                                    "COALESCE(cType, ''), COALESCE(cTheme, ''), MID"));
    if (m_data.m_bError)
        return false;
    for (; rows && !m_data.IsEof(); m_data.MoveNext())
        themes.append({m_data.GetFieldValue(QStringLiteral("MID")),
                       m_data.GetFieldValue(QStringLiteral("cType")),
                       m_data.GetFieldValue(QStringLiteral("cTheme"))});
    m_data.Close();
    return true;
}

bool PlateStore::Categories(QList<NamedRow> &categories)
{
    return ReadNamedRows(
        QStringLiteral("SELECT MID, cName FROM FashionThemePlate WHERE COALESCE(LID, '') = '' "
                       "AND COALESCE(cMaker, '') = ?"),
        QVariantList{BoundText(m_user)}, categories);
}

bool PlateStore::Plates(const QString &categoryMid, QList<NamedRow> &plates)
{
    return ReadNamedRows(
        QStringLiteral("SELECT MID, cName FROM FashionThemePlate WHERE LID = ? AND COALESCE(cMaker, '') = ?"),
        QVariantList{categoryMid, BoundText(m_user)}, plates);
}

// Serves the category and plate lists alike: the statement must return MID and cName, and the
// values must stand in the order of its placeholders. No rows without an error gives true and an
// empty list.
bool PlateStore::ReadNamedRows(const QString &sql, const QVariantList &values, QList<NamedRow> &rows)
{
    rows.clear();
    const bool found = m_data.ExecSql(sql, SqlParameters(values));
    if (m_data.m_bError)
        return false;
    for (; found && !m_data.IsEof(); m_data.MoveNext())
        rows.append(
            {m_data.GetFieldValue(QStringLiteral("MID")), m_data.GetFieldValue(QStringLiteral("cName"))});
    m_data.Close();
    return true;
}

// LID is left out of the insert, and a row without LID is what the listings take for a category.
QString PlateStore::InsertCategory(const QString &name)
{
    const QString mid = AfxGuidToString();
    const bool stored = m_data.DeleteSql(
        QStringLiteral("INSERT INTO FashionThemePlate (cMaker, MID, cName) VALUES (?, ?, ?)"),
        SqlParameters(QVariantList{BoundText(m_user), mid, BoundText(name)}));
    return stored ? mid : QString();
}

QString PlateStore::InsertPlate(const QString &categoryMid, const QString &name)
{
    const QString mid = AfxGuidToString();
    const bool stored = m_data.DeleteSql(
        QStringLiteral("INSERT INTO FashionThemePlate (cMaker, MID, LID, cName) VALUES (?, ?, ?, ?)"),
        SqlParameters(QVariantList{BoundText(m_user), mid, categoryMid, BoundText(name)}));
    return stored ? mid : QString();
}

bool PlateStore::DeleteOwnCategoryOrPlate(const QString &mid)
{
    // The user is bound twice, once for the row's own maker and once for the placeholder inside
    // kOwnCategories. The row must be the user's and be either a category or a plate in one of the
    // user's categories.
    const QVariantList own{mid, BoundText(m_user), BoundText(m_user)};
    const int owned = m_data.GetDBRecordNum(
        QStringLiteral(
            "SELECT COUNT(*) AS num FROM FashionThemePlate WHERE MID = ? AND COALESCE(cMaker, '') = ? "
            "AND (COALESCE(LID, '') = '' OR LID IN (") +
            kOwnCategories + QStringLiteral("))"),
        SqlParameters(own));
    m_data.Close();
    // The deletes below have no maker condition, so this check has to come before them. False
    // covers a row that is not the user's as well as a failure.
    if (m_data.m_bError || owned == 0 || !m_data.m_pConnection)
        return false;
    return ScopedTransaction::Run(*m_data.m_pConnection, ScopedTransaction::Write, [&] {
        // The order runs from the bottom up, because the first statement finds the members through
        // plate rows that must still exist. For category C with plates P1 and P2 it removes the
        // members of both, then P1 and P2, then C. For a plate, the second statement removes its
        // members.
        const SqlParameters key(QVariantList{mid});
        // The members of its plates (for a category), its own members or plates, then the row.
        return m_data.DeleteSql(QStringLiteral("DELETE FROM FashionThemePlate WHERE LID IN (SELECT MID FROM "
                                               "FashionThemePlate WHERE LID = ?)"),
                                key) &&
               m_data.DeleteSql(QStringLiteral("DELETE FROM FashionThemePlate WHERE LID = ?"), key) &&
               m_data.DeleteSql(QStringLiteral("DELETE FROM FashionThemePlate WHERE MID = ?"), key);
    });
}

QString PlateStore::MemberFilter(PlateSource source, const QString &owner, bool main,
                                 QVariantList &values) const
{
    // The values stand in the order of the filter's placeholders: kind, owner and, for a custom
    // plate, the maker. The other sources bind two values, since their cType condition is fixed
    // text.
    values = {MemberKind(main), owner};
    QString filter = QStringLiteral(" WHERE COALESCE(a.cKind, '') = ? AND a.LID = ?");
    if (source == PlateSource::Custom) {
        filter += QStringLiteral(" AND COALESCE(a.cMaker, '') = ?");
        values << BoundText(m_user);
    } else {
        filter += QStringLiteral(" AND a.cType = 'Color'");
    }
    return filter;
}

int PlateStore::CountMembers(PlateSource source, const QString &owner, bool main)
{
    QVariantList values;
    const QString filter = MemberFilter(source, owner, main, values);
    return CountRows(filter, values);
}

// The table needs the alias a because the filters name their columns through it.
int PlateStore::CountRows(const QString &filter, const QVariantList &values)
{
    const int rows = m_data.GetDBRecordNum(
        QStringLiteral("SELECT COUNT(*) AS num FROM FashionThemePlate a") + filter, SqlParameters(values));
    // Kept before Close, so that a failed count gives -1 and an owner without members gives 0.
    const bool failed = m_data.m_bError;
    m_data.Close();
    return failed ? -1 : rows;
}

bool PlateStore::Members(PlateSource source, const QString &owner, bool main, int first, int count,
                         QList<PlateMember> &members)
{
    QVariantList values;
    const QString filter = MemberFilter(source, owner, main, values);
    // The library columns come from one row: the member's own library colour in the current
    // theme, else the library row of its colour with the lowest key.
    return ReadMembers(source == PlateSource::CurrentTheme ? kOwnLibraryColour : kLowestLibraryColour, filter,
                       values, first, count, members);
}

// Unlike MemberFilter it tests neither kind nor maker, so main and other members come in one list.
QString PlateStore::EveryMakerFilter(const QString &owner, bool colourOnly, QVariantList &values)
{
    values = {owner};
    return colourOnly ? QStringLiteral(" WHERE a.LID = ? AND a.cType = 'Color'")
                      : QStringLiteral(" WHERE a.LID = ?");
}

int PlateStore::CountColourRows(const QString &owner, bool colourOnly)
{
    QVariantList values;
    const QString filter = EveryMakerFilter(owner, colourOnly, values);
    return CountRows(filter, values);
}

bool PlateStore::ColourRows(const QString &owner, bool colourOnly, int first, int count,
                            QList<PlateMember> &members)
{
    QVariantList values;
    const QString filter = EveryMakerFilter(owner, colourOnly, values);
    return ReadMembers(kLowestLibraryColour, filter, values, first, count, members);
}

// The library condition stands before the filter in the statement but has no placeholder, so the
// values still begin with those of the filter. The list is taken by value, which lets the paging
// values be added without changing the caller's.
bool PlateStore::ReadMembers(const QString &library, const QString &filter, QVariantList values, int first,
                             int count, QList<PlateMember> &members)
{
    members.clear();
    // LIMIT comes before OFFSET in the statement, so count is bound before first: count 8 and
    // first 16 read the 17th to 24th member.
    values << count << first;
    // The left joins keep a member whose colour has no library row or no series. Ordering by key
    // gives the pages a fixed order, without which a member could appear on two pages or on none.
    const bool rows = m_data.ExecSql(
        QStringLiteral(
            "SELECT a.MID, a.cName, a.cColorNo, a.iColor, c.cTypeName, b.cColorEN, b.cNewPantoneNo, "
            "b.cDIYPantoneColorNo FROM FashionThemePlate a LEFT JOIN JqBasicColor b ON ") +
            library + QStringLiteral(" LEFT JOIN JqNormalType c ON b.cPantoneSeriesMID = c.MID") + filter +
            QStringLiteral(" ORDER BY a.MID LIMIT ? OFFSET ?"),
        SqlParameters(values));
    if (m_data.m_bError)
        return false;
    for (; rows && !m_data.IsEof(); m_data.MoveNext()) {
        PlateMember member;
        member.mid = m_data.GetFieldValue(QStringLiteral("MID"));
        member.name = m_data.GetFieldValue(QStringLiteral("cName"));
        member.colorNo = m_data.GetFieldValue(QStringLiteral("cColorNo"));
        member.colour = COLORREF(m_data.GetFieldValueN(QStringLiteral("iColor")));
        member.seriesName = m_data.GetFieldValue(QStringLiteral("cTypeName"));
        member.colorEN = m_data.GetFieldValue(QStringLiteral("cColorEN"));
        member.newPantoneNo = m_data.GetFieldValue(QStringLiteral("cNewPantoneNo"));
        member.customPantoneNo = m_data.GetFieldValue(QStringLiteral("cDIYPantoneColorNo"));
        members.append(member);
    }
    m_data.Close();
    return true;
}

bool PlateStore::EveryMakerRows(const QString &owner, QList<NamedRow> &rows)
{
    // Top rows can have a NULL LID, which LID = ? would not match even with an empty value, so
    // they need a statement of their own, without a bound value.
    if (owner.isEmpty())
        return ReadNamedRows(
            QStringLiteral("SELECT MID, cName FROM FashionThemePlate WHERE COALESCE(LID, '') = ''"), {},
            rows);
    return ReadNamedRows(QStringLiteral("SELECT MID, cName FROM FashionThemePlate WHERE LID = ?"), {owner},
                         rows);
}

// Removes the one row and nothing below it; DeleteOwnCategoryOrPlate is the one that clears a
// whole branch.
bool PlateStore::DeleteMember(const QString &mid)
{
    return m_data.DeleteSql(QStringLiteral("DELETE FROM FashionThemePlate WHERE MID = ?"),
                            SqlParameters(QVariantList{mid}));
}

bool PlateStore::AddLibraryColours(const QStringList &libraryMids, const QString &owner, bool main)
{
    // Each colour is copied on the server by its own INSERT ... SELECT under a new key, with the
    // library's English name as the member's name. A key without a library row selects nothing and
    // so adds no member. An empty list returns true.
    for (const QString &library : libraryMids)
        if (!m_data.DeleteSql(
                QStringLiteral("INSERT INTO FashionThemePlate (cKind, cMaker, MID, cColorNo, cName, "
                               "iColor, LID) SELECT ?, ?, ?, cColorNo, cColorEN, iColType, ? FROM "
                               "JqBasicColor WHERE MID = ?"),
                SqlParameters(
                    QVariantList{MemberKind(main), BoundText(m_user), AfxGuidToString(), owner, library})))
            return false;
    return true;
}

bool PlateStore::InsertMember(const QString &owner, const QString &colorNo, const QString &name,
                              COLORREF colour, bool main)
{
    // The colour is passed as decimal text, so 0x0000FF goes as "255".
    return m_data.DaoSaveColorToJqBasicColor(AfxGuidToString(), colorNo, name, QString(),
                                             QString::number(colour), owner, m_user, MemberKind(main));
}

bool PlateStore::UpdateMember(const QString &mid, const QString &colorNo, const QString &name,
                              COLORREF colour, bool main)
{
    // The colour is widened to 64 bits before binding, so a value with the top bit set stays
    // positive. Owner and maker are not among the columns written, so the member stays where it
    // is.
    return m_data.DeleteSql(
        QStringLiteral(
            "UPDATE FashionThemePlate SET cColorNo = ?, iColor = ?, cName = ?, cKind = ? WHERE MID = ?"),
        SqlParameters(
            QVariantList{BoundText(colorNo), qint64(colour), BoundText(name), MemberKind(main), mid}));
}
