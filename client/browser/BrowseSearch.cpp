#include "BrowseSearch.h"

#include "BrowseGrid.h"
#include "LiteralLike.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

namespace {

const QString PatternParameter = QStringLiteral("searchPattern");
const QString KeyParameter = QStringLiteral("searchKey");
const QString KeySortParameter = QStringLiteral("searchKeySort");
const QString CutParameter = QStringLiteral("searchCut");
const QString CutSortParameter = QStringLiteral("searchCutSort");

} // namespace

BrowseSearch::BrowseSearch(BrowseVariables &variables, qelvo::ado::Connection &connection)
    : warn([](const QString &text) { SysMgr().WarningMSNPop(text); }),
      reportDatabaseError([](const QString &providerText) { SysMgr().ReportDatabaseError(providerText); }),
      m_variables(variables), m_connection(connection)
{
}

bool BrowseSearch::isColumnName(const QString &column)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return name.match(column).hasMatch();
}

QString BrowseSearch::where(Kind kind) const
{
    return QStringLiteral(" FROM %1 WHERE 1=1 %2")
        .arg(PagedFileQuery::table(kind), m_variables.searchFilter(kind).sql);
}

void BrowseSearch::failed()
{
    if (reportDatabaseError)
        reportDatabaseError(m_connection.errorText());
}

std::unique_ptr<QSqlQuery> BrowseSearch::selectMatches(Kind kind, const QString &selected,
                                                       const QString &column, const QString &pattern,
                                                       std::optional<int> rows)
{
    // The pattern is tested first, so that the list's own filter is evaluated only for the
    // rows that hold it; and the matches are sorted, not read in the order of the key's index,
    // which visits every row of a large table out of its stored order.
    const SqlFragment filter = m_variables.searchFilter(kind);
    QVariantMap parameters = filter.parameters;
    parameters.insert(PatternParameter, pattern);
    const qelvo::ado::Dialect &dialect = m_connection.dialect();
    const QString matches = QStringLiteral("SELECT %1 FROM %2 WHERE %3 LIKE :%4")
                                .arg(selected, PagedFileQuery::table(kind), column, PatternParameter) +
                            LiteralLike::Escape + QStringLiteral(" AND (1=1 %1) ORDER BY ").arg(filter.sql) +
                            PagedFileQuery::sortedOrderBy(dialect, kind);
    return m_connection.select(rows ? dialect.limited(matches, *rows) : matches, parameters);
}

QString BrowseSearch::rowColumns(Kind kind)
{
    return PagedFileQuery::sortValue(kind) + QStringLiteral(", MID");
}

bool BrowseSearch::collectMatches(Kind kind, const QString &column, const QString &pattern, Matches &matches)
{
    const std::unique_ptr<QSqlQuery> rows =
        selectMatches(kind, column + QStringLiteral(", ") + rowColumns(kind), column, pattern, std::nullopt);
    if (!rows)
        return false;
    matches = Matches{kind, m_variables.searchFilter(kind), column, pattern, {}, {}};
    QSet<QString> listed;
    while (rows->next()) {
        if (!matches.first.found)
            matches.first = FirstMatch{true, rows->value(1).toString(), rows->value(2).toString()};
        const QString value = rows->value(0).toString();
        if (!value.isEmpty() && !listed.contains(value)) {
            listed.insert(value);
            matches.values << value;
        }
    }
    rows->finish();
    return true;
}

void BrowseSearch::ReadMatchesAhead(Kind kind, const QString &text, const QString &column)
{
    m_ahead.reset();
    Matches matches;
    if (isColumnName(column) && collectMatches(kind, column, LiteralLike::contains(text), matches))
        m_ahead = std::move(matches);
}

int BrowseSearch::pageOfFirstMatch(Kind kind, const QString &column, const QString &pattern)
{
    const std::unique_ptr<QSqlQuery> first = selectMatches(kind, rowColumns(kind), column, pattern, 1);
    if (!first)
        return -1;
    const bool found = first->next();
    const FirstMatch match{found, found ? first->value(0).toString() : QString(),
                           found ? first->value(1).toString() : QString()};
    first->finish();
    return pageOfMatch(kind, match);
}

int BrowseSearch::pageOfMatch(Kind kind, const FirstMatch &match)
{
    return match.found ? pageOfRow(kind, match.sortValue, match.key) : 0;
}

int BrowseSearch::pageOfKey(Kind kind, const QString &key)
{
    QVariantMap parameters;
    parameters.insert(KeyParameter, key);
    const std::unique_ptr<QSqlQuery> row = m_connection.select(
        QStringLiteral("SELECT %1 FROM %2 WHERE MID = :%3")
            .arg(PagedFileQuery::sortValue(kind), PagedFileQuery::table(kind), KeyParameter),
        parameters);
    if (!row)
        return -1;
    const bool found = row->next();
    const QString sortValue = found ? row->value(0).toString() : QString();
    row->finish();
    return found ? pageOfRow(kind, sortValue, key) : 0;
}

int BrowseSearch::pageOfRow(Kind kind, const QString &sortValue, const QString &key)
{
    // The row's number in the list's order, counted by the database from the nearest page
    // cut before the row when the list's cuts are known.
    const qlonglong pageSize = m_variables.pageSize(kind);
    const SqlFragment filter = m_variables.list(kind).filter;
    const qelvo::ado::Dialect &dialect = m_connection.dialect();
    const PageCuts::Cut cut =
        m_variables.cuts(kind).below(kind, filter, static_cast<int>(pageSize), sortValue, key);
    const auto rowsUpTo = [&](const PageCuts::Cut &from) -> qlonglong {
        QVariantMap values = m_variables.searchFilter(kind).parameters;
        PagedFileQuery::bindAfter(values, kind, KeySortParameter, KeyParameter, sortValue, key);
        QString range = QStringLiteral(" AND NOT ") +
                        PagedFileQuery::after(dialect, kind, KeySortParameter, KeyParameter);
        if (from.rows > 0)
            range += QStringLiteral(" AND ") +
                     PageCuts::afterCut(dialect, kind, from, CutSortParameter, CutParameter, values);
        const QVariant number =
            m_connection.scalar(QStringLiteral("SELECT COUNT(*)") + where(kind) + range, values);
        return number.isValid() ? number.toLongLong() : -1;
    };
    qlonglong number = cut.rows > 0 ? rowsUpTo(cut) : 0;
    qlonglong rowsBefore = cut.rows;
    if (number <= 0) {
        // No cut, or one the database orders otherwise: count from the start.
        number = rowsUpTo(PageCuts::Cut());
        rowsBefore = 0;
    }
    if (number < 0)
        return -1;
    return static_cast<int>((rowsBefore + number + pageSize - 1) / pageSize);
}

void BrowseSearch::FindRecordInPages(Kind kind, BrowseGrid &grid, bool newSearch, const QString &text,
                                     const QString &column)
{
    if (!isColumnName(column))
        return;
    const QString pattern = LiteralLike::contains(text);
    FirstMatch first;
    if (newSearch) {
        const SqlFragment filter = m_variables.searchFilter(kind);
        const bool readAhead = m_ahead && m_ahead->kind == kind && m_ahead->column == column &&
                               m_ahead->pattern == pattern && m_ahead->filter.sql == filter.sql &&
                               m_ahead->filter.parameters == filter.parameters;
        Matches matches;
        if (readAhead)
            matches = std::move(*m_ahead);
        m_ahead.reset();
        m_variables.startSearch(kind);
        if (!readAhead && !collectMatches(kind, column, pattern, matches))
            return failed();
        m_variables.MatchList(kind) = matches.values;
        first = matches.first;
    }
    const bool cardView = grid.isCardView();
    const bool multiSelect = grid.multiSelect();
    if (cardView)
        grid.setMultiSelect(false);
    const QString gridText = text.trimmed();
    grid.filterContaining(column, gridText);
    if (grid.shownCount() > 0) {
        SetMatchPosition(kind, grid, column);
    } else {
        const int page = newSearch ? pageOfMatch(kind, first) : pageOfFirstMatch(kind, column, pattern);
        if (page < 0) {
            failed();
        } else if (page == 0) {
            if (warn)
                warn(SysMgr().Text(NotFoundText));
        } else if (grid.pageItemCount() >= page) {
            grid.choosePage(page - 1);
            grid.filterContaining(column, gridText);
            SetMatchPosition(kind, grid, column);
        }
    }
    if (cardView)
        grid.setMultiSelect(multiSelect);
    grid.applyFilterChange();
}

void BrowseSearch::FindNextMatch(Kind kind, bool backwards, BrowseGrid &grid, const QString &column)
{
    const QStringList &matches = m_variables.MatchList(kind);
    int &position = m_variables.MatchPosition(kind);
    if (backwards ? position < 1 : position >= matches.size() - 1)
        return;
    position += backwards ? -1 : 1;
    if (position < 0 || position >= matches.size())
        return;
    FindRecordInPages(kind, grid, false, matches.at(position), column);
}

void BrowseSearch::SetMatchPosition(Kind kind, const BrowseGrid &grid, const QString &column)
{
    const QStringList &matches = m_variables.MatchList(kind);
    if (!matches.isEmpty())
        m_variables.MatchPosition(kind) = static_cast<int>(matches.indexOf(grid.firstShownText(column)));
}
