#pragma once

#include "ConnectionString.h"
#include "FieldType.h"
#include "TableInfo.h"

#include <QSqlDatabase>
#include <QSqlField>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace qelvo::ado {

// The few spellings that differ between the back ends, in one place. Callers write their
// statements in the SQL common to both and ask the dialect for the rest; they never test
// which back end they run on.
class Dialect
{
public:
    virtual ~Dialect() = default;
    static std::unique_ptr<Dialect> create(Provider provider);

    virtual Provider provider() const = 0;

    // An expression for the database server's local time, to the second.
    virtual QString serverTime() const = 0;
    // The statement that begins a transaction which writes: it holds the write lock from its
    // start where the back end locks the whole database, so it never fails on its first write.
    virtual QString beginWrite() const = 0;
    // A selection of the row whose keyColumn equals the bound key that holds the row for the
    // transaction where the back end locks rows (the write transaction holds it otherwise).
    virtual QString lockedRow(const QString &table, const QString &keyColumn) const = 0;
    // The selection limited to its first rows.
    QString limited(const QString &select, int rows) const;
    // The selection limited to the rows that follow its first skipped ones.
    QString limited(const QString &select, int rows, qlonglong skipped) const;
    // Text concatenation of the given expressions.
    QString concat(const QStringList &expressions) const;
    // A case-insensitive comparison of two expressions; columns of the schema compare
    // case-insensitively already, this serves computed texts.
    QString equalsNoCase(const QString &left, const QString &right) const;
    // The day of a date-time expression as a "yyyy-mm-dd" text, for tests of the same day.
    QString dayText(const QString &expression) const;
    // An insert of one row that updates the row with the same key when there is one; the
    // values are bound as positional parameters in the order of columns.
    QString upsert(const QString &table, const QStringList &columns, const QStringList &keyColumns) const;
    // An insert that gives back the stored row (defaults and identity values included).
    QString insertReturning(const QString &table, const QStringList &columns) const;

    // Schema text with the neutral type words (TEXT, CASETEXT, BLOB, DATETIME, REAL, FLAG,
    // IDENTITY, NEWID, NOW) replaced by this back end's spelling.
    virtual QString translateDdl(const QString &ddl) const = 0;

    // A value as the driver should bind it: flags as small integers, date-times as text.
    virtual QVariant bindable(const QVariant &value) const;

    // The type of a result column from what the driver reports of it and, where the driver
    // cannot tell, from the type that the column's table declares (declaredType, empty when
    // the column is no column of a table).
    virtual FieldType fieldType(const QSqlField &field, const QString &declaredType) const = 0;
    // Whether fieldType needs the declared type of this column.
    virtual bool needsDeclaredType(const QSqlField &field) const = 0;

    // Columns, their declared types and primary key of a table ("Table" or "catalog.Table");
    // no columns when the table does not exist.
    virtual TableInfo tableInfo(const QSqlDatabase &db, const QString &table) const = 0;
    // A statement to run before every selection is prepared, for a connection whose other
    // catalogs are attached under the given names; empty when none is needed.
    virtual QString selectionProbe(const QStringList &) const { return {}; }
    // The tables of the current (main) catalog.
    virtual QStringList tables(const QSqlDatabase &db) const = 0;

    // An expression over a text of the schema's text type (a column, or one with NULL read as
    // the empty text) that sorts and compares rows in the column's own order, spelled so that
    // the back end sorts it fastest.
    virtual QString textSortKey(const QString &text) const { return text; }
    // An expression over a column of the schema's text type that sorts rows exactly as the
    // column itself does (what ORDER BY the column gives, also outside A to Z), spelled so
    // that the back end sorts the rows it selected by it, fastest, rather than reading every
    // row of the table in the order of the column's index.
    virtual QString columnOrderKey(const QString &column) const { return column; }
    // Whether the database collates texts by code point (told by the connection as it opens).
    void setCollatesByCodePoint(bool byCodePoint) { m_collatesByCodePoint = byCodePoint; }
    bool collatesByCodePoint() const { return m_collatesByCodePoint; }

protected:
    bool m_collatesByCodePoint = false;
};

} // namespace qelvo::ado
