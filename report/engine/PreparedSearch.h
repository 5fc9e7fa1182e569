#pragma once

#include "PreparedReport.h"

#include <QList>
#include <QString>

#include <optional>

// Finding a text in a prepared report: the items in page order, then in the order they were laid
// out; letters match without regard to case.
namespace PreparedSearch {

struct Hit
{
    int page = 0;
    int item = 0;
};

// The first item after the given one that contains the text, going round to the start once;
// none when no item holds it (or the text is empty).
std::optional<Hit> findNext(const QList<PreparedPage> &pages, const QString &text, std::optional<Hit> after);

} // namespace PreparedSearch
