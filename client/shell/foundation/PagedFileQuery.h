#pragma once

#include "SqlFragment.h"

#include <QString>
#include <QVariantMap>

namespace qelvo::ado {
class Dialect;
}
class PageCuts;

// Key-set paging of the data browser's lists: the file list in the order of its key MID,
// the sheet lists in the order of the sheet number (without case, NULL as the empty text),
// rows of equal numbers in the order of MID. Page P holds the pageSize rows that follow the
// first (P - 1) * pageSize rows under the filter. The filter is a fragment written after
// "WHERE 1=1 " with its values bound. With page cuts a page starts from the nearest
// remembered cut before it and steps over the few rows between, so a deep page costs about
// what the first does.
class PagedFileQuery
{
public:
    static constexpr int DefaultPageSize = 20;

    enum class Kind
    {
        Files = 1,    // TBX_File
        Sheets = 2,   // JqTemplete with its pictures and drawings
        FourGrid = 3, // JqTemplete with its product picture
    };

    // One list as the data browser asks for it: the select list (kinds 1 and 2; kind 3
    // selects its own) and the filter over the kind's table without alias prefixes.
    struct List
    {
        Kind kind = Kind::Files;
        QString columns;
        SqlFragment filter;
        int pageSize = DefaultPageSize;
    };

    struct Statement
    {
        QString sql;
        QVariantMap parameters;
    };

    // The columns of a file list row (the file content and the large picture left out).
    static const QString BaseFileColumns;
    // The columns a template-sheet row takes from the joins b to f of the kind 2 statement.
    static const QString BaseSheetJoinColumns;
    // Stored files of the enabled types: a fragment to add to a file list's filter.
    static const QString FileRowsCondition;

    // The table whose keys cut the pages of the kind.
    static QString table(Kind kind);
    // The column whose text orders the kind's rows before their key; none for the files.
    static QString sortColumn(Kind kind);
    // The order of the kind's rows, over the table's columns prefixed with the alias ("a."
    // or none): the text of the sort column, then MID.
    static QString orderBy(const qelvo::ado::Dialect &dialect, Kind kind, const QString &alias = QString());
    // The same order spelled so that the database sorts the rows it selected rather than read
    // them in the order of the key's index: for the passes over every row of a list.
    static QString sortedOrderBy(const qelvo::ado::Dialect &dialect, Kind kind);
    // The sort column's text of a row, NULL read as the empty text (the empty text for the
    // files): what a cut keeps besides the key.
    static QString sortValue(Kind kind, const QString &alias = QString());
    // The condition that a row comes after the row whose sort value and MID are bound under
    // the two parameter names, in the kind's order; bindAfter binds the two values.
    static QString after(const qelvo::ado::Dialect &dialect, Kind kind, const QString &sortParameter,
                         const QString &keyParameter);
    // The condition that a row is the one whose sort value and MID are bound so or comes after
    // it; the MID bound may be any text, a row's or not.
    static QString from(const qelvo::ado::Dialect &dialect, Kind kind, const QString &sortParameter,
                        const QString &keyParameter);
    static void bindAfter(QVariantMap &values, Kind kind, const QString &sortParameter,
                          const QString &keyParameter, const QString &sortValue, const QString &key);
    // The filter text with its alias prefixes "a." and "A." taken off.
    static QString withoutAlias(const QString &filter);

    // The page statement; a page number below 1 counts as 1, a page size below 1 as the
    // default. Cuts of this list, when given, shorten the search for the skipped key.
    static Statement BuildPagedSelect(const qelvo::ado::Dialect &dialect, const List &list, int page,
                                      const PageCuts *cuts = nullptr);
    // The file list (kind 1) without cuts.
    static Statement BuildPagedSelect(const qelvo::ado::Dialect &dialect, const QString &columns,
                                      const SqlFragment &filter, int pageSize, int page);
    // The page size the statements use for the requested one.
    static int rowsPerPage(int pageSize) { return pageSize < 1 ? DefaultPageSize : pageSize; }
};
