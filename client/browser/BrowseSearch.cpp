#include "BrowseSearch.h"

#include "BrowseGrid.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace {

const QString PatternParameter = QStringLiteral("searchPattern");
const QString KeyParameter = QStringLiteral("searchKey");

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
                                QStringLiteral(" AND %1 LIKE :%2 ORDER BY MID").arg(column, PatternParameter),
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
            QStringLiteral("SELECT MID") + where(kind) +
                QStringLiteral(" AND %1 LIKE :%2 ORDER BY MID").arg(column, PatternParameter),
            1),
        parameters);
    if (!first)
        return -1;
    const QVariant key = first->next() ? first->value(0) : QVariant();
    first->finish();
    if (!key.isValid())
        return 0;
    // The key's record number among the list's keys in MID order, counted by the database.
    parameters = m_variables.searchFilter(kind).parameters;
    parameters.insert(KeyParameter, key);
    const QVariant number = m_connection.scalar(QStringLiteral("SELECT COUNT(*)") + where(kind) +
                                                    QStringLiteral(" AND MID <= :%1").arg(KeyParameter),
                                                parameters);
    if (!number.isValid())
        return -1;
    const qlonglong pageSize = m_variables.pageSize(kind);
    return static_cast<int>((number.toLongLong() + pageSize - 1) / pageSize);
}

void BrowseSearch::FindRecordInPages(Kind kind, BrowseGrid &grid, bool newSearch, const QString &text,
                                     const QString &column)
{
    if (!isColumnName(column))
        return;
    const QString pattern = u'%' + text + u'%';
    if (newSearch) {
        m_variables.startSearch(kind);
        if (!collectMatches(kind, column, pattern))
            return failed();
    }
    const bool cardView = grid.isCardView();
    const bool multiSelect = grid.multiSelect();
    if (cardView)
        grid.setMultiSelect(false);
    const QString gridPattern = u'%' + text.trimmed() + u'%';
    grid.filterLike(column, gridPattern);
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
            grid.filterLike(column, gridPattern);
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
