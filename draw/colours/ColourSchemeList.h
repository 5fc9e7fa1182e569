// The schemes of one mode of the colour-scheme dialog: every scheme is a list of values (a
// colour, or an index into the fabrics, or -1) per region; stepping forward past the last
// one shuffles a new one that no earlier scheme equals, with the regions of one group taking
// the value of the group's first region.
#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QVector>

class ColourSchemeList
{
public:
    // Tries before a new scheme is given up and the first one shown again.
    static constexpr int MaxTries = 100;

    // The scheme's key: each value as "%d,".
    static QString Key(const QVector<int> &scheme);
    // Every position takes the value of the first position of its group.
    static void ApplyGroups(QVector<int> &scheme, const QVector<int> &groups);

    // The next scheme of count entries from the palette (padded with -1 up to count): a stored
    // one while there is one after the current, else a new one; after MaxTries known ones the
    // first. The random source shuffles.
    void Next(QVector<int> palette, int count, const QVector<int> &groups, QRandomGenerator &random);
    // The one before the current, the last one before the first; nothing without schemes.
    void Previous();

    const QVector<int> *Current() const;
    int CurrentIndex() const { return m_current; }
    int Size() const { return int(m_schemes.size()); }

private:
    QVector<QVector<int>> m_schemes;
    int m_current = -1;
};
