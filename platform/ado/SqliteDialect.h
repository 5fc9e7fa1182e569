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
    QString translateDdl(const QString &ddl) const override;
    TableInfo tableInfo(const QSqlDatabase &db, const QString &table) const override;
    QStringList tables(const QSqlDatabase &db) const override;
};

} // namespace qelvo::ado
