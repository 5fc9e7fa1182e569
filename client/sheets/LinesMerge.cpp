#include "LinesMerge.h"

namespace LinesMerge {

namespace {

// The lines by key; none when a key repeats.
std::optional<QHash<QString, QVariantMap>> byKey(const QList<QVariantMap> &lines, const KeyOf &keyOf,
                                                 QStringList &order)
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

} // namespace

bool Same(const std::optional<QVariantMap> &one, const std::optional<QVariantMap> &other,
          const QStringList &uncompared)
{
    if (!one || !other)
        return !one && !other;
    QStringList fields = one->keys() + other->keys();
    fields.removeDuplicates();
    for (const QString &field : std::as_const(fields))
        if (!uncompared.contains(field) && one->value(field).toString() != other->value(field).toString())
            return false;
    return true;
}

std::optional<Outcome> Merge(const QList<QVariantMap> &base, const QList<QVariantMap> &mine,
                             const QList<QVariantMap> &theirs, const KeyOf &keyOf,
                             const QStringList &uncompared)
{
    Outcome outcome;
    QStringList baseOrder;
    const auto opened = byKey(base, keyOf, baseOrder);
    const auto mineKeyed = byKey(mine, keyOf, outcome.myOrder);
    const auto theirsKeyed = byKey(theirs, keyOf, outcome.theirOrder);
    if (!opened || !mineKeyed || !theirsKeyed)
        return std::nullopt;
    const auto taken = [](const QHash<QString, QVariantMap> &lines, const QString &key) {
        return lines.contains(key) ? std::optional<QVariantMap>(lines.value(key)) : std::nullopt;
    };
    QStringList keys = outcome.theirOrder + outcome.myOrder + baseOrder;
    keys.removeDuplicates();
    for (const QString &key : std::as_const(keys)) {
        const std::optional<QVariantMap> was = taken(*opened, key);
        const std::optional<QVariantMap> my = taken(*mineKeyed, key);
        const std::optional<QVariantMap> their = taken(*theirsKeyed, key);
        if (Same(my, was, uncompared))
            outcome.lines.insert(key, their);
        else if (Same(their, was, uncompared) || Same(their, my, uncompared))
            outcome.lines.insert(key, my);
        else
            return std::nullopt;
    }
    return outcome;
}

} // namespace LinesMerge
