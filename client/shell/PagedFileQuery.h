#pragma once

#include "SqlFragment.h"

#include <QString>
#include <QVariantMap>

namespace qelvo::ado {
class Dialect;
}

// Key-set paging of the data browser's file list over the text key MID: page P holds the
// first pageSize rows, in MID order, whose MID is greater than the largest MID among the
// first (P - 1) * pageSize rows under the filter (page 1: greater than the empty text).
// The filter is a fragment written after "WHERE 1=1 " with its values bound.
class PagedFileQuery
{
public:
    static constexpr int DefaultPageSize = 20;

    struct Statement
    {
        QString sql;
        QVariantMap parameters;
    };

    // The page statement of TBX_File; columns is the program's select list. A page number
    // below 1 counts as 1, a page size below 1 as the default.
    static Statement BuildPagedSelect(const qelvo::ado::Dialect &dialect, const QString &columns,
                                      const SqlFragment &filter, int pageSize, int page);
};
