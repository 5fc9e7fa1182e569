/*
 * Remembers, for one query at a time, the MID that ends each known run of full pages, so that
 * paging can start from a near key. A signature made of table, page size, filter text and bound
 * values ties the keys and the row count to their query. load() fills everything in one pass,
 * remember() adds single cuts, and lookups under another signature find nothing.
 */
#include "PageCuts.h"

#include "platform/ado/Connection.h"

#include <QDataStream>
#include <QIODevice>
#include <QSqlQuery>

void PageCuts::clear()
{
    m_signature.clear();
    m_keys.clear();
    m_rowCount = -1;
}

QString PageCuts::signature(const QString &table, const SqlFragment &filter, int pageSize)
{
    QByteArray values;
    QDataStream stream(&values, QIODevice::WriteOnly);
    // Values are serialised so that filters with equal text but different parameters get different
    // signatures.
    stream << filter.parameters;
    return QStringLiteral("%1\n%2\n%3\n").arg(table).arg(pageSize).arg(filter.sql) +
           QString::fromLatin1(values.toBase64());
}

void PageCuts::select(const QString &signature)
{
    if (signature == m_signature)
        return;
    clear();
    m_signature = signature;
}

qlonglong PageCuts::load(qelvo::ado::Connection &connection, const QString &table, const SqlFragment &filter,
                         int pageSize)
{
    clear();
    // Also keeps the modulo below from dividing by zero.
    if (pageSize < 1)
        return -1;
    const std::unique_ptr<QSqlQuery> keys = connection.select(
        QStringLiteral("SELECT MID FROM %1 WHERE 1=1 %2 ORDER BY MID").arg(table, filter.sql),
        filter.parameters);
    if (!keys)
        return -1;
    m_signature = signature(table, filter, pageSize);
    qlonglong rows = 0;
    while (keys->next()) {
        // With 45 rows and a page size of 20, rows 20 and 40 give cuts 1 and 2; the last 5 rows
        // give none.
        if (++rows % pageSize == 0)
            m_keys.emplace_hint(m_keys.end(), static_cast<int>(rows / pageSize), keys->value(0).toString());
    }
    keys->finish();
    m_rowCount = rows;
    return rows;
}

qlonglong PageCuts::rowCount(const QString &table, const SqlFragment &filter, int pageSize) const
{
    return signature(table, filter, pageSize) == m_signature ? m_rowCount : -1;
}

PageCuts::Cut PageCuts::nearest(const QString &table, const SqlFragment &filter, int pageSize,
                                int pages) const
{
    if (pages < 1 || signature(table, filter, pageSize) != m_signature)
        return {};
    // With cuts 1, 2 and 5, asking for 4 finds 5 and steps back to 2.
    auto after = m_keys.upper_bound(pages);
    if (after == m_keys.begin())
        return {};
    --after;
    return {after->first, after->second};
}

void PageCuts::remember(const QString &table, const SqlFragment &filter, int pageSize, const Cut &cut)
{
    if (cut.pages < 1 || cut.key.isEmpty())
        return;
    // A different query drops the old cuts and makes the row count unknown (-1) before the new cut
    // goes in.
    select(signature(table, filter, pageSize));
    m_keys[cut.pages] = cut.key;
}
