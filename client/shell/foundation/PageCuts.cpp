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
    if (pageSize < 1)
        return -1;
    // Each cut is found from the one before it, by the key index, inside the database: the
    // keys between the cuts never travel to the client. The start key is the empty text in
    // the key column's own type.
    const QString where = QStringLiteral(" FROM %1 WHERE 1=1 %2").arg(table, filter.sql);
    const QString nextCut =
        connection.dialect().limited(
            QStringLiteral("SELECT MID") + where + QStringLiteral(" AND MID > cuts.cutKey ORDER BY MID"), 1) +
        QStringLiteral(" OFFSET %1").arg(pageSize - 1);
    const std::unique_ptr<QSqlQuery> cuts = connection.select(
        QStringLiteral(
            "WITH RECURSIVE cuts(pages, cutKey) AS (SELECT 0, COALESCE((SELECT MID FROM %1 WHERE 1=0), "
            "'') UNION ALL SELECT pages + 1, (%2) FROM cuts WHERE cutKey IS NOT NULL) "
            "SELECT pages, cutKey FROM cuts WHERE pages > 0 AND cutKey IS NOT NULL ORDER BY pages")
            .arg(table, nextCut),
        filter.parameters);
    if (!cuts)
        return -1;
    while (cuts->next())
        m_keys.emplace_hint(m_keys.end(), cuts->value(0).toInt(), cuts->value(1).toString());
    cuts->finish();
    QVariantMap parameters = filter.parameters;
    parameters.insert(QStringLiteral("lastCut"),
                      m_keys.empty() ? QStringLiteral("") : m_keys.rbegin()->second);
    const QVariant rest = connection.scalar(
        QStringLiteral("SELECT COUNT(*)") + where + QStringLiteral(" AND MID > :lastCut"), parameters);
    if (!rest.isValid()) {
        clear();
        return -1;
    }
    m_signature = signature(table, filter, pageSize);
    m_rowCount = static_cast<qlonglong>(m_keys.size()) * pageSize + rest.toLongLong();
    return m_rowCount;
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
    select(signature(table, filter, pageSize));
    m_keys[cut.pages] = cut.key;
}
