/*
 * Packs the added keys' bytes end to end in one buffer and sorts only small records that point
 * into it. Each record carries a folded eight-byte head, so keys that differ there compare as
 * integers without touching the buffer. Reading by place gives sorted order only once sort has run
 * after the last add.
 */
#include "NoCaseKeys.h"

#include <algorithm>

namespace {

unsigned char folded(char byte)
{
    // Unsigned, so that UTF-8 bytes from 0x80 up sort after ASCII.
    const auto value = static_cast<unsigned char>(byte);
    return value >= 'A' && value <= 'Z' ? static_cast<unsigned char>(value + ('a' - 'A')) : value;
}

} // namespace

int NoCaseKeys::compare(QByteArrayView left, QByteArrayView right)
{
    const qsizetype common = std::min(left.size(), right.size());
    for (qsizetype i = 0; i < common; ++i) {
        const unsigned char a = folded(left[i]);
        const unsigned char b = folded(right[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    return left.size() < right.size() ? -1 : left.size() > right.size() ? 1 : 0;
}

void NoCaseKeys::add(QByteArrayView key)
{
    // "AB" and "ab" both give 0x6162000000000000.
    quint64 head = 0;
    for (qsizetype i = 0; i < 8; ++i)
        head = (head << 8) | (i < key.size() ? folded(key[i]) : 0);
    const Key added{head, m_bytes.size(), key.size()};
    m_bytes.append(key);
    // Equal neighbours count as ordered.
    m_inOrder = m_inOrder && (m_keys.empty() || !less(added, m_keys.back()));
    m_keys.push_back(added);
}

bool NoCaseKeys::less(const Key &left, const Key &right) const
{
    // Heads that differ order their keys, the zeros after a short key included; equal heads
    // leave it to the whole keys.
    if (left.head != right.head)
        return left.head < right.head;
    return compare(view(left), view(right)) < 0;
}

QByteArrayView NoCaseKeys::view(const Key &key) const
{
    // Offsets survive the buffer moving as it grows; a view lasts only until the next add.
    return QByteArrayView(m_bytes.constData() + key.offset, key.size);
}

void NoCaseKeys::sort()
{
    if (!m_inOrder)
        std::sort(m_keys.begin(), m_keys.end(),
                  [this](const Key &left, const Key &right) { return less(left, right); });
    m_inOrder = true;
}

QString NoCaseKeys::at(qsizetype place) const
{
    return QString::fromUtf8(view(m_keys.at(static_cast<size_t>(place))));
}
