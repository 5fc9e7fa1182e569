#pragma once

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

// The three-way merge of keyed lines (a size chart side, a tab's rows) that another user
// saved while this one was editing them. Every line takes the side that changed it from
// the lines as opened (base): the other user's where this user left it alone, this user's
// where the other did not touch it or made the same change (added and removed lines
// included). None when a line was changed both ways differently, or when a key repeats on
// one side (the lines cannot be told apart).
namespace LinesMerge {

using KeyOf = std::function<QString(const QVariantMap &line)>;

struct Outcome
{
    // Every key's line as merged; none where it is removed.
    QHash<QString, std::optional<QVariantMap>> lines;
    QStringList myOrder;
    QStringList theirOrder;
};

// uncompared: fields that do not make two lines differ (a number every save renews).
std::optional<Outcome> Merge(const QList<QVariantMap> &base, const QList<QVariantMap> &mine,
                             const QList<QVariantMap> &theirs, const KeyOf &keyOf,
                             const QStringList &uncompared = {});

// Equal as a grid shows them: values as texts, a missing one empty, uncompared left out.
bool Same(const std::optional<QVariantMap> &one, const std::optional<QVariantMap> &other,
          const QStringList &uncompared = {});

} // namespace LinesMerge
