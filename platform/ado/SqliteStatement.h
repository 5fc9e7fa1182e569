#pragma once

#include "Parameters.h"

#include <QByteArrayView>
#include <QSqlField>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace qelvo::ado {

class Dialect;

// A selection run on an SQLite connection's own handle, its values read straight from the
// statement: the same cells as the driver gives, without its per-value layer, which halves
// the cost of reading a large result. A statement with a placeholder that has no value, or
// with more positional values than placeholders, is not prepared here, so the driver reports
// on it as before; named values that no placeholder names are left out, as by the driver.
class SqliteStatement
{
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    // False when the statement does not prepare or its parameters do not match it.
    bool prepare(sqlite3 *db, const QString &sql, const Parameters &parameters, const Dialect &dialect);
    // Steps to the next row; false at the end or on failure (see failed()).
    bool next();
    bool failed() const { return !m_errorText.isEmpty(); }
    QString errorText() const { return m_errorText; }

    int columnCount() const { return m_columnCount; }
    // A column as the driver describes it: name, type and base table. Complete once the
    // first row was stepped to (a computed column takes the type of its first value).
    QSqlField field(int column) const;
    QVariant value(int column) const;
    // A column's text as stored, in UTF-8 (a number as its text, NULL as none), valid until
    // the next step.
    QByteArrayView utf8(int column) const;

private:
    bool bind(const Parameters &parameters, const Dialect &dialect);
    bool bindValue(int position, const QVariant &value);

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    int m_columnCount = 0;
    QList<QMetaType> m_fieldTypes;
    bool m_firstRowSeen = false;
    QString m_errorText;
};

} // namespace qelvo::ado
