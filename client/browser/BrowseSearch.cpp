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
const QString CutParameter = QStringLiteral("searchCut");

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
    const std::unique_ptr<QSqlQuery> rows =
        m_connection.select(QStringLiteral("SELECT %1").arg(column) + where(kind) +
                                QStringLiteral(" AND %1 LIKE :%2").arg(column, PatternParameter) +
                                LiteralLike::Escape + QStringLiteral(" ORDER BY MID"),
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
        m_connection.dialect().limited(QStringLiteral("SELECT MID") + where(kind) +
                                           QStringLiteral(" AND %1 LIKE :%2").arg(column, PatternParameter) +
                                           LiteralLike::Escape + QStringLiteral(" ORDER BY MID"),
                                       1),
        parameters);
    if (!first)
        return -1;
    const QVariant key = first->next() ? first->value(0) : QVariant();
    first->finish();
    if (!key.isValid())
        return 0;
    return pageOfKey(kind, key.toString());
}

int BrowseSearch::pageOfKey(Kind kind, const QString &key)
{
    // The key's record number among the list's keys in MID order, counted by the database
    // from the nearest page cut below the key when the list's cuts are known.
    const qlonglong pageSize = m_variables.pageSize(kind);
    const QString table = PagedFileQuery::table(kind);
    const SqlFragment filter = m_variables.list(kind).filter;
    const PageCuts::Cut cut = m_variables.cuts(kind).below(table, filter, static_cast<int>(pageSize), key);
    const auto rowsUpTo = [&](const QString &from) -> qlonglong {
        QVariantMap values = m_variables.searchFilter(kind).parameters;
        values.insert(KeyParameter, key);
        values.insert(CutParameter, from);
        const QVariant number = m_connection.scalar(
            QStringLiteral("SELECT COUNT(*)") + where(kind) +
                QStringLiteral(" AND MID > :%1 AND MID <= :%2").arg(CutParameter, KeyParameter),
            values);
        return number.isValid() ? number.toLongLong() : -1;
    };
    qlonglong number = cut.pages > 0 ? rowsUpTo(cut.key) : 0;
    qlonglong pagesBefore = cut.pages;
    if (number <= 0) {
        // No cut, or one the database orders otherwise: count from the start.
        number = rowsUpTo(QStringLiteral(""));
        pagesBefore = 0;
    }
    if (number < 0)
        return -1;
    return static_cast<int>(pagesBefore + (number + pageSize - 1) / pageSize);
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
