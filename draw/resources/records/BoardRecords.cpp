/*
 * Reads the rows behind the theme board through the caller's data set and maps a position in the
 * type box to the name stored in the database. The functions keep no state of their own.
 */
#include "BoardRecords.h"

#include "libs/sqldb/CSQLDataSetBase.h"

namespace BoardRecords {

QString StoredType(int position)
{
    static const char *const types[] = {"Element", "Technics", "Style"};
    return position >= 0 && position < 3 ? QLatin1String(types[position]) : QString();
}

QStringList Categories(CSQLDataSetBase &data, const QString &type)
{
    QStringList names;
    const QString sql =
        QStringLiteral("SELECT cTypeName FROM JqNormalType WHERE PreMID IN (SELECT MID FROM JqNormalType "
                       "WHERE COALESCE(PreMID, '') = '' AND cTypeName = ?)");
    // An empty type asks nothing. A failed statement and one without rows both give an empty list.
    if (type.isEmpty() || !data.ExecSql(sql, SqlParameters(QVariantList{type})))
        return names;
    for (; !data.IsEof(); data.MoveNext())
        names << data.GetFieldValue(QStringLiteral("cTypeName"));
    return names;
}

std::optional<QString> PlateTheme(CSQLDataSetBase &data, const QString &plateKey)
{
    if (data.ExecSql(QStringLiteral("SELECT LID FROM FashionThemePlate WHERE MID = ?"),
                     SqlParameters(QVariantList{plateKey})))
        return data.GetFieldValue(QStringLiteral("LID"));
    // ExecSql is also false when no row matches; m_bError separates a failure (none) from a
    // missing row (empty text).
    if (data.m_bError)
        return std::nullopt;
    return QString();
}

} // namespace BoardRecords
