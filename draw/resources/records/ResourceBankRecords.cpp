/*
 * Manages a tree of resource classes and the resources filed under them, with part files stored in
 * the rows. The class tree hangs from a single root condition, which both the tree query and the
 * root lookup use. Resources are read a page at a time: the files go to a folder, and the returned
 * map leads from a file title back to its row key. New resource numbers are worked out from the
 * codes already stored. The caller's data set is shared by all queries, so results are read and
 * closed before the function returns.
 */
#include "ResourceBankRecords.h"

#include "libs/partfile/CQoPartFile.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/FileNameParts.h"

#include <algorithm>

namespace ResourceBankRecords {

namespace {

constexpr int NumberDigits = 3;

// The parentheses around the OR are needed: AND binds tighter, so without them any row with a NULL
// PreMID would pass as a root. The text relies on the alias r in the surrounding query.
const QString RootCondition =
    QStringLiteral("(r.PreMID IS NULL OR r.PreMID = '') AND r.cTypeName = 'RESType'");

// The row limit is written by the connection's dialect; without a connection the selection is
// returned unchanged.
QString Limited(CSQLDataSetBase &data, const QString &select, int rows)
{
    return data.m_pConnection ? data.m_pConnection->dialect().limited(select, rows) : select;
}

} // namespace

QString BranchCode()
{
    return QStringLiteral("{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}");
}

// Joins the class table to itself: m is a major class, c one of its children. The left join keeps
// a major class without children, as a single row. One with two children gives two rows that
// repeat its key and name.
QList<ClassRow> ClassTree(CSQLDataSetBase &data)
{
    QList<ClassRow> rows;
    const QString select =
        QStringLiteral(
            "SELECT m.MID AS MID, m.cTypeName AS cPreName, c.cTypeName AS cTypeName, c.MID AS cChiMID, "
            "c.cTypeNo AS cTypeNo FROM JqNormalType m LEFT JOIN JqNormalType c ON c.PreMID = m.MID "
            "WHERE m.PreMID IN (SELECT r.MID FROM JqNormalType r WHERE ") +
        RootCondition + QStringLiteral(") ORDER BY m.cTypeName, m.MID, c.cTypeName, c.MID");
    // Sorting by m.MID after the name keeps the rows of one major class together even when two
    // share a name.
    if (!data.ExecSql(select))
        return rows;
    for (data.MoveFirst(); !data.IsEof(); data.MoveNext())
        rows << ClassRow{
            data.GetFieldValue(QStringLiteral("MID")), data.GetFieldValue(QStringLiteral("cPreName")),
            data.GetFieldValue(QStringLiteral("cChiMID")), data.GetFieldValue(QStringLiteral("cTypeName")),
            data.GetFieldValue(QStringLiteral("cTypeNo"))};
    data.Close();
    return rows;
}

QString RootKey(CSQLDataSetBase &data)
{
    QString found;
    if (data.ExecSql(Limited(
            data, QStringLiteral("SELECT r.MID AS MID FROM JqNormalType r WHERE ") + RootCondition, 1))) {
        data.MoveFirst();
        if (!data.IsEof())
            found = data.GetFieldValue(QStringLiteral("MID"));
        data.Close();
    }
    if (!found.isEmpty())
        return found;
    const QString key = AfxGuidToString();
    // The empty PreMID and the type name fulfil RootCondition, so the next call finds this row
    // instead of adding another.
    data.ExecSql(QStringLiteral("INSERT INTO JqNormalType (MID, cBranchCode, PreMID, cTypeName) "
                                "VALUES (?, ?, '', 'RESType')"),
                 SqlParameters(QVariantList{key, BranchCode()}));
    return key;
}

bool AddClass(CSQLDataSetBase &data, const QString &key, const QString &parent, const QString &name,
              const QString &code)
{
    // A null code, as the default argument gives, is stored as NULL; an empty but non-null text is
    // stored as empty text.
    const QVariant codeValue = code.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(code);
    // An insertion gives no rows: only a reported error is a failure.
    data.ExecSql(QStringLiteral("INSERT INTO JqNormalType (MID, cBranchCode, PreMID, cTypeName, cTypeNo) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 SqlParameters(QVariantList{key, BranchCode(), parent, name, codeValue}));
    return !data.m_bError;
}

// Removes resources filed directly under this key and the class row itself; child classes of a
// major class are not touched.
void DeleteClass(CSQLDataSetBase &data, const QString &classKey)
{
    data.DeleteSql(QStringLiteral("DELETE FROM ResBank WHERE LID = ?"),
                   SqlParameters(QVariantList{classKey}));
    data.DeleteSql(QStringLiteral("DELETE FROM JqNormalType WHERE MID = ?"),
                   SqlParameters(QVariantList{classKey}));
}

// Gives 0 both for an empty class and for a failed query.
int CountOfClass(CSQLDataSetBase &data, const QString &classKey)
{
    if (!data.ExecSql(QStringLiteral("SELECT COUNT(MID) AS iCount FROM ResBank WHERE LID = ?"),
                      SqlParameters(QVariantList{classKey})))
        return 0;
    data.MoveFirst();
    const int count = data.IsEof() ? 0 : data.GetFieldValueN(QStringLiteral("iCount"));
    data.Close();
    return count;
}

QHash<QString, QString> FetchRows(CSQLDataSetBase &data, const QString &classKey, int skip, int count,
                                  const QString &folder)
{
    QHash<QString, QString> keyOfFile;
    // Ordering by MID makes the pages repeatable: skip 20 and count 10 give the 21st to 30th rows.
    // OFFSET is added after the limit, so its value is bound second, after the class key; a
    // negative skip counts as 0.
    const QString select =
        Limited(data, QStringLiteral("SELECT MID, cCode, iFile FROM ResBank WHERE LID = ? ORDER BY MID"),
                count) +
        QStringLiteral(" OFFSET ?");
    const SqlParameters parameters(QVariantList{classKey, std::max(skip, 0)});
    data.DaoReadDXFResFiles(folder, QLatin1Char('.') + CQoPartFile::sc_strExtName, select,
                            QStringLiteral("cCode"), QStringLiteral("iFile"), parameters);
    if (!data.IsOpen())
        return keyOfFile;
    // Goes through the same result again from the start, after the export has read it. The codes
    // are converted with outsideFileName so that the map is keyed by file title; if two codes give
    // the same title, the later row's key replaces the earlier one.
    for (data.MoveFirst(); !data.IsEof(); data.MoveNext())
        keyOfFile.insert(outsideFileName(data.GetFieldValue(QStringLiteral("cCode"))),
                         data.GetFieldValue(QStringLiteral("MID")));
    data.Close();
    return keyOfFile;
}

bool DeleteResource(CSQLDataSetBase &data, const QString &key)
{
    return data.DeleteSql(QStringLiteral("DELETE FROM ResBank WHERE MID = ?"),
                          SqlParameters(QVariantList{key}));
}

// For class code "AB" and the stored codes "AB007", "ab012", "AB1X3", "CD099" and "AB0150" the
// result is 13: the last has the wrong length, "CD099" another prefix, "AB1X3" a letter among its
// digits, and 12 is the greatest left. Gaps below the greatest number are not reused.
int NextResourceNumber(CSQLDataSetBase &data, const QString &classCode)
{
    int greatest = 0;
    // The search covers the codes of all classes, not only one, so a number taken elsewhere under
    // the same prefix counts too.
    if (!data.ExecSql(QStringLiteral("SELECT cCode FROM ResBank WHERE LENGTH(cCode) = ?"),
                      SqlParameters(QVariantList{int(classCode.size() + NumberDigits)})))
        return 1;
    for (data.MoveFirst(); !data.IsEof(); data.MoveNext()) {
        const QString code = data.GetFieldValue(QStringLiteral("cCode"));
        if (!code.startsWith(classCode, Qt::CaseInsensitive))
            continue;
        const QString digits = code.mid(classCode.size());
        // Checked by hand for "0" to "9" so that a sign or a space cannot pass as part of a
        // number.
        if (std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            greatest = std::max(greatest, digits.toInt());
    }
    data.Close();
    return greatest + 1;
}

bool CodeExists(CSQLDataSetBase &data, const QString &code)
{
    return data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM ResBank WHERE cCode = ?"),
                               SqlParameters(QVariantList{code})) != 0;
}

// Only the first colon separates: "k1:A:B" gives "k1" and "A:B", while "AB" gives an empty key and
// "AB".
std::pair<QString, QString> SplitItemData(const QString &itemData)
{
    const qsizetype colon = itemData.indexOf(u':');
    if (colon < 0)
        return {QString(), itemData};
    return {itemData.left(colon), itemData.mid(colon + 1)};
}

} // namespace ResourceBankRecords
