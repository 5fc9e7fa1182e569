#include "BrowseSearch.h"

#include "BrowseGrid.h"
#include "LiteralLike.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

#include <QRegularExpression>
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

bool BrowseSearch::collectMatches(Kind kind, const QString &column, const QString &pattern)
{
    QVariantMap parameters = m_variables.searchFilter(kind).parameters;
    parameters.insert(PatternParameter, pattern);
    const std::unique_ptr<QSqlQuery> rows = m_connection.select(
        QStringLiteral("SELECT %1").arg(column) + where(kind) +
            QStringLiteral(" AND %1 LIKE :%2").arg(column, PatternParameter) + LiteralLike::Escape +
            QStringLiteral(" ORDER BY ") + PagedFileQuery::orderBy(m_connection.dialect(), kind),
        parameters);
    if (!rows)
        return false;
    QStringList &matches = m_variables.MatchList(kind);
    while (rows->next()) {
        const QString value = rows->value(0).toString();
        if (!value.isEmpty() && !matches.contains(value))
            matches << value;
    }
    rows->finish();
    return true;
}

int BrowseSearch::pageOfFirstMatch(Kind kind, const QString &column, const QString &pattern)
{
    QVariantMap parameters = m_variables.searchFilter(kind).parameters;
    parameters.insert(PatternParameter, pattern);
    const std::unique_ptr<QSqlQuery> first = m_connection.select(
        m_connection.dialect().limited(
            QStringLiteral("SELECT %1, MID").arg(PagedFileQuery::sortValue(kind)) + where(kind) +
                QStringLiteral(" AND %1 LIKE :%2").arg(column, PatternParameter) + LiteralLike::Escape +
                QStringLiteral(" ORDER BY ") + PagedFileQuery::orderBy(m_connection.dialect(), kind),
            1),
        parameters);
    if (!first)
        return -1;
    const bool found = first->next();
    const QString sortValue = found ? first->value(0).toString() : QString();
    const QString key = found ? first->value(1).toString() : QString();
    first->finish();
    if (!found)
        return 0;
    return pageOfRow(kind, sortValue, key);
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
    if (newSearch) {
        m_variables.startSearch(kind);
        if (!collectMatches(kind, column, pattern))
            return failed();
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
        const int page = pageOfFirstMatch(kind, column, pattern);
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
