#pragma once

#include "PageCuts.h"
#include "PagedFileQuery.h"
#include "SqlFragment.h"
#include "TPreviousFunctionState.h"

#include <QStringList>

#include <array>

// The data browser's shared browse values, one set for the run: the page sizes (the
// service object's, by reference), the filters and select lists of the three list kinds,
// the matches of the last search, the page cuts and the remembered view states. Created
// empty; the data browser sets the filters and lists before it asks for a page.
class BrowseVariables
{
public:
    using Kind = PagedFileQuery::Kind;

    BrowseVariables(int &pageSizeFiles, int &pageSizeSheets, int &pageSizeFourGrid);

    int &PageSizeFiles;
    int &PageSizeSheets;
    int &PageSizeFourGrid;

    SqlFragment FileFilterSql;
    SqlFragment SheetFilterSql;
    SqlFragment SheetFilterSqlAliased;
    SqlFragment FourGridFilterSql; // with "a." prefixes
    QString FileColumnList;
    QString SheetColumnList;

    // Per kind: the distinct values that matched the last search, and the current one.
    QStringList &MatchList(Kind kind) { return m_matchLists[index(kind)]; }
    int &MatchPosition(Kind kind) { return m_matchPositions[index(kind)]; }
    PageCuts &cuts(Kind kind) { return m_cuts[index(kind)]; }
    const PageCuts &cuts(Kind kind) const { return m_cuts[index(kind)]; }

    int pageSize(Kind kind) const;
    // The kind's page list: its select list, its filter over the kind's table and page size.
    PagedFileQuery::List list(Kind kind) const;
    // The filter a search of the kind runs under, without alias prefixes.
    SqlFragment searchFilter(Kind kind) const;
    // A new search: every kind's position back to 0, the searched kind's matches cleared.
    void startSearch(Kind kind);

    // The view state of a kind; shownBefore tells whether one was saved.
    void SaveBrowseState(Kind kind, const TPreviousFunctionState &state);
    const TPreviousFunctionState &savedState(Kind kind) const { return m_states[index(kind)]; }
    bool shownBefore(Kind kind) const { return m_shown[index(kind)]; }

    static int index(Kind kind) { return static_cast<int>(kind) - 1; }

private:
    std::array<QStringList, 3> m_matchLists;
    std::array<int, 3> m_matchPositions{};
    std::array<PageCuts, 3> m_cuts;
    std::array<TPreviousFunctionState, 3> m_states;
    std::array<bool, 3> m_shown{};
};
