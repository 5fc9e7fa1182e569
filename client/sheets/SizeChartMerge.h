#pragma once

#include <QList>
#include <QVariantMap>

#include <optional>

// The merge of a size chart side that another user saved while this one was being edited.
// A line is known by its size type and position; its number and row key do not count. Every line
// takes the side that changed it from the chart as opened (base): the other user's lines
// where this user left them alone, this user's where the other did not touch them (added
// and removed lines included), in the other user's order with this user's new lines after
// the line they follow. None when a line was changed both ways differently, or when a
// position is named twice on one side (the lines cannot be told apart).
namespace SizeChartMerge {

std::optional<QList<QVariantMap>> Merge(const QList<QVariantMap> &base, const QList<QVariantMap> &mine,
                                        const QList<QVariantMap> &theirs);

} // namespace SizeChartMerge
