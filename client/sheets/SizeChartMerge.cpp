#include "SizeChartMerge.h"

#include "LinesMerge.h"
#include "SizeChartLines.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace SizeChartMerge {

std::optional<QList<QVariantMap>> Merge(const QList<QVariantMap> &base, const QList<QVariantMap> &mine,
                                        const QList<QVariantMap> &theirs)
{
    // A line is known by its size type and position; the row key and number, new with every
    // save, do not count.
    const auto keyOf = [](const QVariantMap &line) {
        return line.value(u"cSizeType"_s).toString() + QChar(0x1f) + line.value(u"cPositionCN"_s).toString();
    };
    const std::optional<LinesMerge::Outcome> merged =
        LinesMerge::Merge(base, mine, theirs, keyOf, {u"MID"_s, u"iSerialNo"_s});
    if (!merged)
        return std::nullopt;
    QStringList order;
    for (const QString &key : std::as_const(merged->theirOrder))
        if (merged->lines.value(key))
            order << key;
    // A line only this user has goes after the line it follows in this user's chart.
    QString previous;
    for (const QString &key : std::as_const(merged->myOrder)) {
        if (!order.contains(key) && merged->lines.value(key))
            order.insert(previous.isEmpty() ? 0 : order.indexOf(previous) + 1, key);
        if (order.contains(key))
            previous = key;
    }
    QList<QVariantMap> lines;
    for (const QString &key : std::as_const(order))
        lines << *merged->lines.value(key);
    SizeChartLines::Renumber(lines);
    return lines;
}

} // namespace SizeChartMerge
