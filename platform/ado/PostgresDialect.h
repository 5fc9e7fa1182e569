#pragma once

#include "Dialect.h"

namespace qelvo::ado {

// PostgreSQL: one database, each catalog a schema; texts are citext, so they compare
// case-insensitively.
class PostgresDialect : public Dialect
{
public:
    Provider provider() const override { return Provider::PostgreSQL; }
    QString serverTime() const override;
    QString beginWrite() const override;
    QString lockedRow(const QString &table, const QString &keyColumn) const override;
    QString translateDdl(const QString &ddl) const override;
    // The driver reports each column's type; the schema's flags are its only SMALLINT columns.
    FieldType fieldType(const QSqlField &field, const QString &declaredType) const override;
    bool needsDeclaredType(const QSqlField &) const override { return false; }
    TableInfo tableInfo(const QSqlDatabase &db, const QString &table) const override;
    QStringList tables(const QSqlDatabase &db) const override;
    // A citext column sorts as its lower-cased text under the database's collation; where that
    // collation is by code point, the text with A to Z lower-cased, sorted byte by byte, is
    // SQLite's NOCASE order, and several times faster than comparing citext values (each
    // lower-cased at every step).
    QString textSortKey(const QString &text) const override;
    // The column lower-cased once per row as citext lower-cases it at every comparison (by
    // the database's character classes), then sorted byte by byte where the collation is by
    // code point, else under the database's collation as citext compares.
    QString columnOrderKey(const QString &column) const override;
};

} // namespace qelvo::ado
