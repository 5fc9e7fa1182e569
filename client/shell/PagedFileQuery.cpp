/*
 * Builds the statement for one page by nesting the query for the skipped keys inside the query for
 * the wanted rows.
 */
#include "PagedFileQuery.h"

#include "platform/ado/Dialect.h"

PagedFileQuery::Statement PagedFileQuery::BuildPagedSelect(const qelvo::ado::Dialect &dialect,
                                                           const QString &columns, const SqlFragment &filter,
                                                           int pageSize, int page)
{
    const int rows = pageSize < 1 ? DefaultPageSize : pageSize;
    // Page 3 with 20 rows skips 40. The product is formed in 64 bits.
    const qlonglong skipped = static_cast<qlonglong>(qMax(page, 1) - 1) * rows;
    const QString where = QStringLiteral(" WHERE 1=1 ") + filter.sql;
    const QString skippedKeys =
        dialect.limited(QStringLiteral("SELECT MID FROM TBX_File") + where + QStringLiteral(" ORDER BY MID"),
                        static_cast<int>(skipped));
    // MAX over no rows is NULL, which COALESCE turns into the empty text, so page 1 starts at the
    // first key.
    const QString skippedKey =
        QStringLiteral("COALESCE((SELECT MAX(MID) FROM (%1) skipped_rows), '')").arg(skippedKeys);
    Statement statement;
    statement.sql =
        dialect.limited(QStringLiteral("SELECT %1 FROM TBX_File").arg(columns) + where +
                            QStringLiteral(" AND MID > ") + skippedKey + QStringLiteral(" ORDER BY MID"),
                        rows);
    // The filter text occurs twice in the statement, but its values are handed over once, by name.
    statement.parameters = filter.parameters;
    return statement;
}
