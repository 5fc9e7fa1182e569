/*
 * Flattens the pages into one list of positions and walks it once from the place after the last
 * hit, returning the first text item that matches.
 */
#include "PreparedSearch.h"

namespace PreparedSearch {

std::optional<Hit> findNext(const QList<PreparedPage> &pages, const QString &text, std::optional<Hit> after)
{
    if (text.isEmpty())
        return std::nullopt;
    QList<Hit> order;
    for (int page = 0; page < int(pages.size()); ++page)
        for (int item = 0; item < int(pages.at(page).items.size()); ++item)
            order.append({page, item});
    qsizetype start = 0;
    if (after) {
        for (qsizetype i = 0; i < order.size(); ++i)
            if (order.at(i).page == after->page && order.at(i).item == after->item)
                start = i + 1;
    }
    // With five items and the last hit at index 2 the order is 3, 4, 0, 1, 2, so a sole match is
    // found again.
    for (qsizetype step = 0; step < order.size(); ++step) {
        const Hit hit = order.at((start + step) % order.size());
        const PreparedItem &item = pages.at(hit.page).items.at(hit.item);
        if (item.kind == PreparedItem::Kind::Text && item.text.contains(text, Qt::CaseInsensitive))
            return hit;
    }
    return std::nullopt;
}

} // namespace PreparedSearch
