/*
 * Keeps a browsable history of shuffled value lists. Next walks forward and makes a new list at
 * the end, using ApplyGroups to tie positions together and Key to compare it with the stored ones.
 * Previous wraps round at the start, and Current reads the list that both move to.
 */
#include "ColourSchemeList.h"

#include <QSet>

#include <algorithm>

QString ColourSchemeList::Key(const QVector<int> &scheme)
{
    // The comma keeps {1,23} and {12,3} apart: "1,23," against "12,3,".
    QString key;
    for (int value : scheme)
        key += QString::number(value) + QLatin1Char(',');
    return key;
}

void ColourSchemeList::ApplyGroups(QVector<int> &scheme, const QVector<int> &groups)
{
    // Positions beyond the shorter list stay as they are. Groups {1,2,1} turn {5,6,7} into
    // {5,6,5}.
    const int size = int(std::min(scheme.size(), groups.size()));
    for (int first = 0; first < size; ++first) {
        for (int other = first + 1; other < size; ++other) {
            if (groups[other] == groups[first])
                scheme[other] = scheme[first];
        }
    }
}

void ColourSchemeList::Next(QVector<int> palette, int count, const QVector<int> &groups,
                            QRandomGenerator &random)
{
    ++m_current;
    if (m_current < m_schemes.size())
        return;
    while (palette.size() < count)
        palette.append(-1);
    QSet<QString> known;
    for (const QVector<int> &scheme : std::as_const(m_schemes))
        known.insert(Key(scheme));
    for (int attempt = 0; attempt < MaxTries; ++attempt) {
        for (qsizetype i = palette.size() - 1; i > 0; --i)
            std::swap(palette[i], palette[qsizetype(random.bounded(quint32(i + 1)))]);
        QVector<int> candidate = palette.mid(0, count);
        // Grouping precedes the key test because different shuffles can become equal through it.
        ApplyGroups(candidate, groups);
        if (!known.contains(Key(candidate))) {
            m_schemes.append(candidate);
            m_current = int(m_schemes.size()) - 1;
            return;
        }
    }
    m_current = 0;
}

void ColourSchemeList::Previous()
{
    if (m_schemes.isEmpty())
        return;
    --m_current;
    if (m_current < 0)
        m_current = int(m_schemes.size()) - 1;
}

const QVector<int> *ColourSchemeList::Current() const
{
    // The pointer refers into m_schemes, so an append in Next can invalidate it.
    return m_current >= 0 && m_current < m_schemes.size() ? &m_schemes[m_current] : nullptr;
}
