#include "PageCuts.h"

#include "KeyPrefixSample.h"
#include "NoCaseKeys.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"
#include "platform/ado/SqliteStatement.h"

#include <QDataStream>
#include <QIODevice>
#include <QSqlQuery>

#include <algorithm>

namespace {

// Texts in the order the database gives the schema's texts: letters A to Z as a to z, then
// by code point, which UTF-8 keeps byte by byte.
int compareTexts(const QString &left, const QString &right)
{
    return NoCaseKeys::compare(left.toUtf8(), right.toUtf8());
}

bool comesBefore(const PageCuts::Cut &cut, const QString &sortValue, const QString &key)
{
    const int bySort = compareTexts(cut.sortValue, sortValue);
    const int byKey = compareTexts(cut.key, key);
    return bySort < 0 || (bySort == 0 && (byKey < 0 || (cut.fromKey && byKey == 0)));
}

} // namespace

PageCuts::PageCuts() : PageCuts(PrefixCounting()) {}

PageCuts::PageCuts(const PrefixCounting &counting) : m_counting(counting) {}

void PageCuts::clear()
{
    m_signature.clear();
    m_cuts.clear();
    m_rowCount = -1;
}

QString PageCuts::signature(Kind kind, const SqlFragment &filter, int pageSize)
{
    QByteArray values;
    QDataStream stream(&values, QIODevice::WriteOnly);
    stream << filter.parameters;
    return QStringLiteral("%1 %2\n%3\n%4\n")
               .arg(PagedFileQuery::table(kind), PagedFileQuery::sortColumn(kind))
               .arg(pageSize)
               .arg(filter.sql) +
           QString::fromLatin1(values.toBase64());
}

void PageCuts::select(const QString &signature)
{
    if (signature == m_signature)
        return;
    clear();
    m_signature = signature;
}

qlonglong PageCuts::load(qelvo::ado::Connection &connection, Kind kind, const SqlFragment &filter,
                         int pageSize)
{
    clear();
    if (pageSize < 1)
        return -1;
    const QString where = QStringLiteral(" WHERE 1=1 ") + filter.sql;
    // Rows read in process cost little more than counting them: one read of the keys gives
    // every cut and the count. The file keys are read in the table's stored order and sorted
    // here, as reading them along the key's index would look up every row out of that order;
    // the others come in the list's order. Numbering them in the database would buffer every
    // row first, which takes several times as long there.
    const bool sortHere = kind == Kind::Files;
    const std::unique_ptr<qelvo::ado::SqliteStatement> keys = connection.selectOnSqlite(
        QStringLiteral("SELECT %1, MID FROM %2")
                .arg(PagedFileQuery::sortValue(kind), PagedFileQuery::table(kind)) +
            where +
            (sortHere ? QString()
                      : QStringLiteral(" ORDER BY ") + PagedFileQuery::orderBy(connection.dialect(), kind)),
        filter.parameters);
    // The files' key orders as its lowered text byte by byte where the database collates by
    // code point: the keys of one prefix then follow each other.
    const bool byPrefix = kind == Kind::Files && connection.provider() == qelvo::ado::Provider::PostgreSQL &&
                          connection.dialect().collatesByCodePoint();
    qlonglong rows = -1;
    if (keys) {
        rows = sortHere ? sortKeys(connection, *keys, pageSize) : stepOverKeys(connection, *keys, pageSize);
    } else if (!byPrefix) {
        rows = numberKeys(connection, kind, where, filter, pageSize);
    } else if (const std::optional<FileKeySample> sample = sampleFileKeys(connection, where, filter)) {
        // A short list is numbered: that costs little and cuts every page exactly.
        const double listRows = static_cast<double>(sample->keys.size()) * sample->rowsPerKey;
        rows = listRows < m_counting.numberedListRows
                   ? numberKeys(connection, kind, where, filter, pageSize)
                   : countPrefixes(connection, where, filter,
                                   KeyPrefixSample::prefixLength(sample->keys, sample->rowsPerKey,
                                                                 m_counting.rowsPerPrefix));
    }
    if (rows < 0) {
        m_cuts.clear();
        return -1;
    }
    m_signature = signature(kind, filter, pageSize);
    m_rowCount = rows;
    return m_rowCount;
}

qlonglong PageCuts::stepOverKeys(qelvo::ado::Connection &connection, qelvo::ado::SqliteStatement &keys,
                                 int pageSize)
{
    qlonglong rows = 0;
    while (keys.next()) {
        if (++rows % pageSize != 0)
            continue;
        m_cuts.emplace_hint(m_cuts.end(), rows,
                            Cut{rows, keys.value(0).toString(), keys.value(1).toString()});
    }
    if (keys.failed()) {
        connection.setErrorText(keys.errorText());
        return -1;
    }
    return rows;
}

qlonglong PageCuts::sortKeys(qelvo::ado::Connection &connection, qelvo::ado::SqliteStatement &keys,
                             int pageSize)
{
    NoCaseKeys sorted;
    while (keys.next())
        sorted.add(keys.utf8(1));
    if (keys.failed()) {
        connection.setErrorText(keys.errorText());
        return -1;
    }
    sorted.sort();
    for (qsizetype rows = pageSize; rows <= sorted.size(); rows += pageSize)
        m_cuts.emplace_hint(m_cuts.end(), rows, Cut{rows, QString(), sorted.at(rows - 1)});
    return sorted.size();
}

qlonglong PageCuts::numberKeys(qelvo::ado::Connection &connection, Kind kind, const QString &where,
                               const SqlFragment &filter, int pageSize)
{
    // One pass over the list's rows in its order inside the database (sorted by the texts'
    // fastest equal spelling): every pageSize-th row is a cut, and only the cuts travel. The
    // rows after the last cut, fewer than a page, are counted from that row; numbering each
    // row's successor as well would cost the pass more than this second, short range.
    const qelvo::ado::Dialect &dialect = connection.dialect();
    const QString sortValue = PagedFileQuery::sortValue(kind);
    const std::unique_ptr<QSqlQuery> cuts = connection.select(
        QStringLiteral(
            "SELECT rowNumber, sortValue, MID FROM (SELECT %1 AS sortValue, MID, ROW_NUMBER() OVER "
            "(ORDER BY %2) AS rowNumber FROM %3")
                .arg(sortValue, PagedFileQuery::sortedOrderBy(dialect, kind), PagedFileQuery::table(kind)) +
            where + QStringLiteral(") numbered WHERE rowNumber % ") + QString::number(pageSize) +
            QStringLiteral(" = 0 ORDER BY rowNumber"),
        filter.parameters);
    if (!cuts)
        return -1;
    while (cuts->next()) {
        const qlonglong rows = cuts->value(0).toLongLong();
        m_cuts.emplace_hint(m_cuts.end(), rows,
                            Cut{rows, cuts->value(1).toString(), cuts->value(2).toString()});
    }
    cuts->finish();
    QString tail = QStringLiteral("SELECT COUNT(*) FROM ") + PagedFileQuery::table(kind) + where;
    qelvo::ado::Parameters tailParameters(filter.parameters);
    if (!m_cuts.empty())
        tail += QStringLiteral(" AND ") + afterCut(dialect, kind, m_cuts.rbegin()->second,
                                                   QStringLiteral("pageCutsLastSort"),
                                                   QStringLiteral("pageCutsLast"), tailParameters.named);
    const QVariant after = connection.scalar(tail, tailParameters);
    if (!after.isValid())
        return -1;
    return static_cast<qlonglong>(m_cuts.size()) * pageSize + after.toLongLong();
}

std::optional<PageCuts::FileKeySample> PageCuts::sampleFileKeys(qelvo::ado::Connection &connection,
                                                                const QString &where,
                                                                const SqlFragment &filter) const
{
    // Keys from blocks of the table picked at random, the same ones each time. The table's size
    // comes from its statistics, or from its bytes when it was never analysed.
    const QString table = PagedFileQuery::table(Kind::Files);
    const QVariant tableRows = connection.scalar(
        QStringLiteral("SELECT CASE WHEN reltuples > 0 THEN reltuples ELSE pg_relation_size(oid) / 100.0 END "
                       "FROM pg_class WHERE oid = to_regclass(?)"),
        QVariantList{table});
    const double percent =
        std::clamp(100 * m_counting.sampledKeys / std::max(tableRows.toDouble(), 1.0), 0.001, 100.0);
    const std::unique_ptr<QSqlQuery> sample = connection.select(
        QStringLiteral("SELECT lower(CAST(MID AS TEXT)) FROM %1 TABLESAMPLE SYSTEM (%2) REPEATABLE (0)")
                .arg(table)
                .arg(percent, 0, 'f', 3) +
            where,
        filter.parameters);
    if (!sample)
        return std::nullopt;
    FileKeySample sampled{{}, 100 / percent};
    while (sample->next())
        sampled.keys << sample->value(0).toString();
    sample->finish();
    return sampled;
}

qlonglong PageCuts::countPrefixes(qelvo::ado::Connection &connection, const QString &where,
                                  const SqlFragment &filter, int prefixLength)
{
    // One pass counts the rows of each prefix, as cheap as a bare count where numbering every
    // row would sort them all first. The planner takes a prefix for as many groups as keys and
    // would sort every row to count them; one table of counts in memory is what the few
    // prefixes need. The raw prefixes are lowered as the key is, after counting, so that the
    // pass lowers no key. The sort thus ruled out prices the plan so high that the server would
    // compile it to machine code first, which takes longer than the pass; it runs as it is
    // planned. Most of the pass is the list's filter, row by row, so it is shared among more
    // of the server's parallel workers than the planner gives a table of its size: those the
    // server has free join in. A server that runs no parallel workers, or more, keeps its
    // setting. The planner's choices are set for this transaction only.
    const bool own = !connection.inTransaction();
    qlonglong rows = 0;
    const bool counted = ScopedTransaction::Run(connection, ScopedTransaction::Read, [&] {
        if (own && !connection.executeScript(
                       QStringLiteral(
                           "SET LOCAL enable_sort TO off; SET LOCAL jit TO off; "
                           "SET LOCAL min_parallel_table_scan_size TO '1MB'; "
                           "SELECT set_config('max_parallel_workers_per_gather', '%1', true) "
                           "WHERE current_setting('max_parallel_workers_per_gather')::int BETWEEN 1 AND %1")
                           .arg(m_counting.parallelWorkers)))
            return false;
        const std::unique_ptr<QSqlQuery> counts = connection.select(
            QStringLiteral(
                "SELECT prefix, SUM(rowsOfPrefix) FROM (SELECT lower(rawPrefix) COLLATE \"C\" AS prefix, "
                "rowsOfPrefix FROM (SELECT left(CAST(MID AS TEXT), %1) AS rawPrefix, COUNT(*) AS "
                "rowsOfPrefix FROM %2")
                    .arg(prefixLength)
                    .arg(PagedFileQuery::table(Kind::Files)) +
                where + QStringLiteral(" GROUP BY 1) raw) folded GROUP BY prefix ORDER BY prefix"),
            filter.parameters);
        if (!counts)
            return false;
        while (counts->next()) {
            if (rows > 0)
                m_cuts.emplace_hint(m_cuts.end(), rows,
                                    Cut{rows, QString(), counts->value(0).toString(), true});
            rows += counts->value(1).toLongLong();
        }
        counts->finish();
        return true;
    });
    return counted ? rows : -1;
}

qlonglong PageCuts::rowCount(Kind kind, const SqlFragment &filter, int pageSize) const
{
    return signature(kind, filter, pageSize) == m_signature ? m_rowCount : -1;
}

PageCuts::Cut PageCuts::nearest(Kind kind, const SqlFragment &filter, int pageSize, qlonglong rows) const
{
    if (rows < 1 || signature(kind, filter, pageSize) != m_signature)
        return {};
    auto after = m_cuts.upper_bound(rows);
    if (after == m_cuts.begin())
        return {};
    --after;
    return after->second;
}

PageCuts::Cut PageCuts::below(Kind kind, const SqlFragment &filter, int pageSize, const QString &sortValue,
                              const QString &key) const
{
    if (signature(kind, filter, pageSize) != m_signature)
        return {};
    Cut found;
    for (const auto &[rows, cut] : m_cuts) {
        if (!comesBefore(cut, sortValue, key))
            break;
        found = cut;
    }
    return found;
}

void PageCuts::remember(Kind kind, const SqlFragment &filter, int pageSize, const Cut &cut)
{
    if (cut.rows < 1 || cut.key.isEmpty())
        return;
    select(signature(kind, filter, pageSize));
    m_cuts[cut.rows] = cut;
}

QString PageCuts::afterCut(const qelvo::ado::Dialect &dialect, Kind kind, const Cut &cut,
                           const QString &sortParameter, const QString &keyParameter, QVariantMap &values)
{
    PagedFileQuery::bindAfter(values, kind, sortParameter, keyParameter, cut.sortValue, cut.key);
    return cut.fromKey ? PagedFileQuery::from(dialect, kind, sortParameter, keyParameter)
                       : PagedFileQuery::after(dialect, kind, sortParameter, keyParameter);
}
