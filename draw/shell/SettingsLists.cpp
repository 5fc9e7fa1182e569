#include "SettingsLists.h"

void NameSet::insert(const QString &name)
{
    m_names.try_emplace(name.toLower(), name);
}

QStringList NameSet::names() const
{
    QStringList list;
    for (const auto &[lower, name] : m_names)
        list << name;
    return list;
}

void ParseNameList(NameSet &set, const QString &text)
{
    set.clear();
    if (text.isEmpty())
        return;
    QString walked = text;
    if (!walked.endsWith(QLatin1Char(',')))
        walked += QLatin1Char(',');
    QStringList pieces = walked.split(QLatin1Char(','));
    pieces.removeLast();
    for (const QString &piece : pieces)
        set.insert(piece);
}

void ParsePairList(PairList &map, const QString &text)
{
    if (text.isEmpty() || !text.contains(QLatin1Char(',')))
        return;
    QStringList pieces = text.split(QLatin1Char(','));
    // Text after the last "," is not read.
    pieces.removeLast();
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
        if (!map.contains(pieces.at(i)))
            map.insert(pieces.at(i), pieces.at(i + 1));
    }
}

QString JoinNameList(const NameSet &set)
{
    return set.names().join(QLatin1Char(','));
}

QString JoinPairList(const PairList &map)
{
    QString text;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        text += it.key() + QLatin1Char(',') + it.value() + QLatin1Char(',');
    return text;
}
