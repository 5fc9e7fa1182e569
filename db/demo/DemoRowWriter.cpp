/*
 * Runs the demo fillers' statements on one connection and hands results back as plain values,
 * copying the connection's error text whenever a statement fails. A success leaves that text as it
 * was, so it counts only after a false return, a false *ok or an empty now().
 */
#include "DemoRowWriter.h"

#include "Catalogs.h"
#include "Connection.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace qelvo::db {

QString DemoRowWriter::newKey()
{
    // toString writes lower-case hex digits; upper case gives the same form as Branch.
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

bool DemoRowWriter::run(const QString &sql, const QVariantList &values)
{
    // A count of 0 is a success: a statement that changes no row is not a failure.
    if (m_main.execute(sql, values) >= 0)
        return true;
    m_errorText = m_main.errorText();
    return false;
}

QVariant DemoRowWriter::first(const QString &sql, const QVariantList &values, bool *ok)
{
    const auto rows = m_main.select(sql, values);
    *ok = bool(rows);
    if (!rows) {
        m_errorText = m_main.errorText();
        return {};
    }
    return rows->next() ? rows->value(0) : QVariant();
}

QList<QVariantList> DemoRowWriter::rows(const QString &sql, const QVariantList &values, bool *ok)
{
    QList<QVariantList> found;
    const auto selection = m_main.select(sql, values);
    *ok = bool(selection);
    if (!selection) {
        m_errorText = m_main.errorText();
        return found;
    }
    const int columns = selection->record().count();
    while (selection->next()) {
        QVariantList row;
        for (int column = 0; column < columns; ++column)
            row.append(selection->value(column));
        found.append(row);
    }
    return found;
}

QString DemoRowWriter::now()
{
    // The first time read is kept, so later rows share it; after a failure the next call asks
    // again.
    if (m_now.isEmpty()) {
        m_now = m_main.serverTimeText();
        if (m_now.isEmpty())
            m_errorText = m_main.errorText();
    }
    return m_now;
}

QString DemoRowWriter::picturesTable()
{
    return ado::Catalogs::qualified(QLatin1String(ado::Catalogs::picture), u"JqPicture"_s);
}

} // namespace qelvo::db
