#include "BrowseVariables.h"

BrowseVariables::BrowseVariables(int &pageSizeFiles, int &pageSizeSheets, int &pageSizeFourGrid)
    : PageSizeFiles(pageSizeFiles), PageSizeSheets(pageSizeSheets), PageSizeFourGrid(pageSizeFourGrid)
{
}

int BrowseVariables::pageSize(Kind kind) const
{
    switch (kind) {
    case Kind::Files:
        return PagedFileQuery::rowsPerPage(PageSizeFiles);
    case Kind::Sheets:
        return PagedFileQuery::rowsPerPage(PageSizeSheets);
    case Kind::FourGrid:
        break;
    }
    return PagedFileQuery::rowsPerPage(PageSizeFourGrid);
}

PagedFileQuery::List BrowseVariables::list(Kind kind) const
{
    switch (kind) {
    case Kind::Files:
        return {kind, FileColumnList, FileFilterSql, pageSize(kind)};
    case Kind::Sheets:
        return {kind, SheetColumnList, SheetFilterSql, pageSize(kind)};
    case Kind::FourGrid:
        break;
    }
    return {kind,
            QString(),
            {PagedFileQuery::withoutAlias(FourGridFilterSql.sql), FourGridFilterSql.parameters},
            pageSize(kind)};
}

SqlFragment BrowseVariables::searchFilter(Kind kind) const
{
    switch (kind) {
    case Kind::Files:
        return FileFilterSql;
    case Kind::Sheets:
        return {PagedFileQuery::withoutAlias(SheetFilterSqlAliased.sql), SheetFilterSqlAliased.parameters};
    case Kind::FourGrid:
        break;
    }
    return {PagedFileQuery::withoutAlias(FourGridFilterSql.sql), FourGridFilterSql.parameters};
}

void BrowseVariables::startSearch(Kind kind)
{
    m_matchPositions.fill(0);
    MatchList(kind).clear();
}

void BrowseVariables::SaveBrowseState(Kind kind, const TPreviousFunctionState &state)
{
    m_states[index(kind)] = state;
    m_shown[index(kind)] = true;
}
