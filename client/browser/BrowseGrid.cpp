/*
 * Labels pages as "1/3", "2/3", "3/3"; a count below one gives none.
 */
#include "BrowseGrid.h"

QStringList BrowseGrid::pageItems(int pageCount)
{
    QStringList items;
    for (int page = 1; page <= pageCount; ++page)
        items << QStringLiteral("%1/%2").arg(page).arg(pageCount);
    return items;
}
