#pragma once

#include <QList>
#include <QVariantMap>

#include <optional>

// The merge of a size chart side that another user saved while this one was being edited,
// as LinesMerge merges lines. A line is known by its size type and position; its number and
// row key do not count. The lines come in the other user's order with this user's new lines
// after the line they follow, renumbered.
namespace SizeChartMerge {

std::optional<QList<QVariantMap>> Merge(const QList<QVariantMap> &base, const QList<QVariantMap> &mine,
                                        const QList<QVariantMap> &theirs);

} // namespace SizeChartMerge
