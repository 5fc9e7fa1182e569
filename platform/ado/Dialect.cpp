/*
 * Builds the statement parts that both back ends spell alike and brings values into the form their
 * drivers bind. The methods only compose text: table names, columns and expressions go in unquoted
 * and unchecked, while row values are left as "?" marks to be bound in the order of columns.
 */
#include "Dialect.h"

#include "DateTimeText.h"
#include "Parameters.h"
#include "PostgresDialect.h"
#include "SqliteDialect.h"

#include <QDateTime>

namespace qelvo::ado {

// Every provider other than PostgreSQL gets the SQLite dialect.
std::unique_ptr<Dialect> Dialect::create(Provider provider)
{
    if (provider == Provider::PostgreSQL)
        return std::make_unique<PostgresDialect>();
    return std::make_unique<SqliteDialect>();
}

QString Dialect::limited(const QString &select, int rows) const
{
    // A negative count becomes 0 and selects no rows; SQLite would take a negative limit as no
    // limit at all.
    return select + QStringLiteral(" LIMIT ") + QString::number(qMax(0, rows));
}

QString Dialect::limited(const QString &select, int rows, qlonglong skipped) const
{
    return limited(select, rows) + QStringLiteral(" OFFSET ") + QString::number(qMax(0LL, skipped));
}

QString Dialect::concat(const QStringList &expressions) const
{
    return u'(' + expressions.join(QStringLiteral(" || ")) + u')';
}

QString Dialect::equalsNoCase(const QString &left, const QString &right) const
{
    return QStringLiteral("lower(%1) = lower(%2)").arg(left, right);
}

QString Dialect::dayText(const QString &expression) const
{
    return QStringLiteral("SUBSTR(CAST(%1 AS TEXT), 1, 10)").arg(expression);
}

QString Dialect::upsert(const QString &table, const QStringList &columns, const QStringList &keyColumns) const
{
    QStringList assignments;
    for (const QString &column : columns) {
        // Key columns already match in the conflicting row, so only the others are overwritten,
        // with the values the insert proposed. When all columns are keys nothing remains to
        // assign, and the statement leaves the existing row alone.
        if (!keyColumns.contains(column, Qt::CaseInsensitive))
            assignments << QStringLiteral("%1 = excluded.%1").arg(column);
    }
    const QString onConflict =
        assignments.isEmpty() ? QStringLiteral("DO NOTHING")
                              : QStringLiteral("DO UPDATE SET ") + assignments.join(QStringLiteral(", "));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) %5")
        .arg(table, columns.join(QStringLiteral(", ")), Placeholders(columns.size()),
             keyColumns.join(QStringLiteral(", ")), onConflict);
}

QString Dialect::insertReturning(const QString &table, const QStringList &columns) const
{
    // An empty column list is no valid SQL, hence the separate form that stores a row made of
    // defaults.
    if (columns.isEmpty())
        return QStringLiteral("INSERT INTO %1 DEFAULT VALUES RETURNING *").arg(table);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING *")
        .arg(table, columns.join(QStringLiteral(", ")), Placeholders(columns.size()));
}

QVariant Dialect::bindable(const QVariant &value) const
{
    // Nulls keep a type, integer for flags and text for dates, so that the driver binds a typed
    // null.
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.isNull() ? QVariant(QMetaType::fromType<int>()) : QVariant(value.toBool() ? 1 : 0);
    case QMetaType::QDateTime: {
        const QDateTime time = value.toDateTime();
        if (value.isNull() || !time.isValid())
            return QVariant(QMetaType::fromType<QString>());
        // The fraction is written only when there is one, padded to three digits: 7 ms gives
        // ".007".
        const int milliseconds = time.time().msec();
        return milliseconds
                   ? dateTimeText(time) + QStringLiteral(".%1").arg(milliseconds, 3, 10, QLatin1Char('0'))
                   : dateTimeText(time);
    }
    case QMetaType::QDate:
        return value.isNull() ? QVariant(QMetaType::fromType<QString>())
                              : QVariant(value.toDate().toString(QStringLiteral("yyyy-MM-dd")));
    default:
        return value;
    }
}

} // namespace qelvo::ado
