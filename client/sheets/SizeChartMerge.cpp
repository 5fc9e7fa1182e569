#include "SizeChartMerge.h"

#include "SizeChartLines.h"

#include <QHash>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace SizeChartMerge {

namespace {

QString keyOf(const QVariantMap &line)
{
    return line.value(u"cSizeType"_s).toString() + QChar(0x1f) + line.value(u"cPositionCN"_s).toString();
}

// The lines by key; none when a key repeats.
std::optional<QHash<QString, QVariantMap>> byKey(const QList<QVariantMap> &lines, QStringList &order)
{
    QHash<QString, QVariantMap> keyed;
    for (const QVariantMap &line : lines) {
        const QString key = keyOf(line);
        if (keyed.contains(key))
            return std::nullopt;
        keyed.insert(key, line);
        order << key;
    }
    return keyed;
}

// Equal as the chart shows them: values as texts, a missing one empty; the row key and
// number, new with every save, left out.
bool same(const std::optional<QVariantMap> &one, const std::optional<QVariantMap> &other)
{
    if (!one || !other)
        return !one && !other;
    QStringList fields = one->keys() + other->keys();
    fields.removeDuplicates();
    for (const QString &field : std::as_const(fields))
        if (field != u"MID"_s && field != u"iSerialNo"_s &&
            one->value(field).toString() != other->value(field).toString())
            return false;
    return true;
}

} // namespace

std::optional<QList<QVariantMap>> Merge(const QList<QVariantMap> &base, const QList<QVariantMap> &mine,
                                        const QList<QVariantMap> &theirs)
{
    QStringList baseOrder;
    QStringList myOrder;
    QStringList theirOrder;
    const auto opened = byKey(base, baseOrder);
    const auto mineKeyed = byKey(mine, myOrder);
    const auto theirsKeyed = byKey(theirs, theirOrder);
    if (!opened || !mineKeyed || !theirsKeyed)
        return std::nullopt;
    const auto taken = [](const QHash<QString, QVariantMap> &lines, const QString &key) {
        return lines.contains(key) ? std::optional<QVariantMap>(lines.value(key)) : std::nullopt;
    };
    // Every key's outcome: the line kept, or none (removed).
    QHash<QString, std::optional<QVariantMap>> merged;
    QStringList keys = theirOrder + myOrder + baseOrder;
    keys.removeDuplicates();
    for (const QString &key : std::as_const(keys)) {
        const std::optional<QVariantMap> was = taken(*opened, key);
        const std::optional<QVariantMap> my = taken(*mineKeyed, key);
        const std::optional<QVariantMap> their = taken(*theirsKeyed, key);
        if (same(my, was))
            merged.insert(key, their);
        else if (same(their, was) || same(their, my))
            merged.insert(key, my);
        else
            return std::nullopt;
    }
    QStringList order;
    for (const QString &key : std::as_const(theirOrder))
        if (merged.value(key))
            order << key;
    // A line only this user has goes after the line it follows in this user's chart.
    QString previous;
    for (const QString &key : std::as_const(myOrder)) {
        if (!order.contains(key) && merged.value(key))
            order.insert(previous.isEmpty() ? 0 : order.indexOf(previous) + 1, key);
        if (order.contains(key))
            previous = key;
    }
    QList<QVariantMap> lines;
    for (const QString &key : std::as_const(order))
        lines << *merged.value(key);
    SizeChartLines::Renumber(lines);
    return lines;
}

} // namespace SizeChartMerge
