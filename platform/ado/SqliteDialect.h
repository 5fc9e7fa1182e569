#pragma once

#include "Dialect.h"

namespace qelvo::ado {

// SQLite: one file per catalog, the picture and system catalogs ATTACHed under their
// lower-case names; texts compare with NOCASE.
class SqliteDialect : public Dialect
{
public:
    Provider provider() const override { return Provider::SQLite; }
    QString serverTime() const override;
    QString beginWrite() const override;
    QString lockedRow(const QString &table, const QString &keyColumn) const override;
    QString translateDdl(const QString &ddl) const override;
    // A computed text takes no collation of its own: it gets the schema's NOCASE.
    QString textSortKey(const QString &text) const override;
    // The column under a unary plus: its collation, but no index to read the rows in order.
    QString columnOrderKey(const QString &column) const override;
    // The driver knows integers, reals and blobs; times and flags come from the declared
    // type, and a computed column named like a flag ("b" and a capital letter) is one.
    FieldType fieldType(const QSqlField &field, const QString &declaredType) const override;
    bool needsDeclaredType(const QSqlField &field) const override;
    TableInfo tableInfo(const QSqlDatabase &db, const QString &table) const override;
    QStringList tables(const QSqlDatabase &db) const override;
    // QtSql's SQLite driver sizes a result by the columns the statement had when it was
    // prepared; when another connection changed the table meanwhile, SQLite prepares it
    // anew with other columns at its first step and the driver writes past its row. A read
    // of each catalog's schema table first makes SQLite load a changed schema before.
    QString selectionProbe(const QStringList &attached) const override;
};

} // namespace qelvo::ado
