// The list settings of Log.ini: name lists separated by "," (servers, catalogs, used texts)
// and the pattern presets, alternating names and values each followed by ",".
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

// Names kept once regardless of letter case, listed in descending order of their
// lower-case forms; the first spelling added stays.
class NameSet
{
public:
    void insert(const QString &name);
    void clear() { m_names.clear(); }
    bool isEmpty() const { return m_names.empty(); }
    QStringList names() const;

private:
    std::map<QString, QString, std::greater<>> m_names;
};

using PairList = QMap<QString, QString>;

void ParseNameList(NameSet &set, const QString &text);
// Complete pairs only; an existing name keeps its first value.
void ParsePairList(PairList &map, const QString &text);
// The names joined by "," without a trailing one.
QString JoinNameList(const NameSet &set);
// Each name and value followed by ",".
QString JoinPairList(const PairList &map);
