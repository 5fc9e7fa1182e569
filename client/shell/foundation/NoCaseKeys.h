#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// Keys gathered in any order and sorted as SQLite's NOCASE collation sorts them: byte by byte
// in UTF-8 with the letters A to Z read as a to z, a key before every longer key it begins.
// A list's keys read unordered and sorted here cost a fraction of reading them along the
// key's index, which visits the table's rows out of their stored order.
class NoCaseKeys
{
public:
    // Less than, equal to or greater than 0 as left sorts before, with or after right.
    static int compare(QByteArrayView left, QByteArrayView right);

    void add(QByteArrayView key);
    qsizetype size() const { return static_cast<qsizetype>(m_keys.size()); }
    // Sorts the keys added; keys that came in their order, as an index gives them, stay.
    void sort();
    // The key at a place of the sorted order.
    QString at(qsizetype place) const;

private:
    struct Key
    {
        quint64 head; // the first eight folded bytes, the first in the highest byte
        qsizetype offset;
        qsizetype size;
    };
    QByteArrayView view(const Key &key) const;
    bool less(const Key &left, const Key &right) const;

    QByteArray m_bytes;
    std::vector<Key> m_keys;
    bool m_inOrder = true; // the keys added came in their order: nothing to sort
};
