#include "PageCuts.h"

#include "platform/ado/Connection.h"
#include "platform/ado/SqliteStatement.h"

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
    const QString where = QStringLiteral(" WHERE 1=1 ") + filter.sql;
    // Rows read in process cost about what counting them costs: one ordered read of the keys
    // gives every cut and the count. Numbering them in the database would buffer every row
    // first, which takes several times as long there.
    const std::unique_ptr<qelvo::ado::SqliteStatement> keys = connection.selectOnSqlite(
        QStringLiteral("SELECT MID FROM ") + table + where + QStringLiteral(" ORDER BY MID"),
        filter.parameters);
    const qlonglong rows = keys ? stepOverKeys(connection, *keys, pageSize)
                                : numberKeys(connection, table, where, filter, pageSize);
    if (rows < 0) {
        m_keys.clear();
        return -1;
    }
    m_signature = signature(table, filter, pageSize);
    m_rowCount = rows;
    return m_rowCount;
}

qlonglong PageCuts::stepOverKeys(qelvo::ado::Connection &connection, qelvo::ado::SqliteStatement &keys,
                                 int pageSize)
{
    qlonglong rows = 0;
    while (keys.next())
        if (++rows % pageSize == 0)
            m_keys.emplace_hint(m_keys.end(), static_cast<int>(rows / pageSize), keys.value(0).toString());
    if (keys.failed()) {
        connection.setErrorText(keys.errorText());
        return -1;
    }
    return rows;
}

qlonglong PageCuts::numberKeys(qelvo::ado::Connection &connection, const QString &table, const QString &where,
                               const SqlFragment &filter, int pageSize)
{
    // One pass over the list's keys in key order inside the database (sorted by the key's
    // fastest equal spelling): every pageSize-th key is a cut, and only the cuts travel. The rows after the
    // last cut, fewer than a page, are counted from that key; numbering each row's successor as well would
    // cost the pass more than this second, short range.
    const std::unique_ptr<QSqlQuery> cuts = connection.select(
        QStringLiteral("SELECT rowNumber, MID FROM (SELECT MID, ROW_NUMBER() OVER (ORDER BY ") +
            connection.dialect().textSortKey(QStringLiteral("MID")) + QStringLiteral(") AS rowNumber FROM ") +
            table + where + QStringLiteral(") numbered WHERE rowNumber % ") + QString::number(pageSize) +
            QStringLiteral(" = 0 ORDER BY rowNumber"),
        filter.parameters);
    if (!cuts)
        return -1;
    while (cuts->next())
        m_keys.emplace_hint(m_keys.end(), static_cast<int>(cuts->value(0).toLongLong() / pageSize),
                            cuts->value(1).toString());
    cuts->finish();
    QString tail = QStringLiteral("SELECT COUNT(*) FROM ") + table + where;
    qelvo::ado::Parameters tailParameters(filter.parameters);
    if (!m_keys.empty()) {
        tail += QStringLiteral(" AND MID > :pageCutsLast");
        tailParameters.named.insert(QStringLiteral("pageCutsLast"), m_keys.rbegin()->second);
    }
    const QVariant after = connection.scalar(tail, tailParameters);
    if (!after.isValid())
        return -1;
    return static_cast<qlonglong>(m_keys.size()) * pageSize + after.toLongLong();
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

PageCuts::Cut PageCuts::below(const QString &table, const SqlFragment &filter, int pageSize,
                              const QString &key) const
{
    if (signature(table, filter, pageSize) != m_signature)
        return {};
    Cut found;
    // The keys compare without case, as the database's text keys do.
    for (const auto &[pages, cutKey] : m_keys) {
        if (cutKey.compare(key, Qt::CaseInsensitive) >= 0)
            break;
        found = {pages, cutKey};
    }
    return found;
}

void PageCuts::remember(const QString &table, const SqlFragment &filter, int pageSize, const Cut &cut)
{
    if (cut.pages < 1 || cut.key.isEmpty())
        return;
    select(signature(table, filter, pageSize));
    m_keys[cut.pages] = cut.key;
}
