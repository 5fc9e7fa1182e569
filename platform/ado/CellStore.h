#pragma once

#include <QList>
#include <QVariant>

#include <vector>

namespace qelvo::ado {

// The cells of a recordset, row after row, in chunks of fixed size: appending never moves
// the cells already stored, so reading a large result costs no regrowth.
class CellStore
{
public:
    qsizetype size() const { return m_size; }
    void clear();
    void append(QVariant &&value)
    {
        if ((m_size & chunkMask) == 0) {
            m_chunks.emplace_back();
            m_chunks.back().reserve(chunkSize);
        }
        m_chunks.back().push_back(std::move(value));
        ++m_size;
    }
    void appendEmpty(qsizetype count);
    const QVariant &at(qsizetype index) const { return m_chunks[index >> chunkBits][index & chunkMask]; }
    QVariant &operator[](qsizetype index) { return m_chunks[index >> chunkBits][index & chunkMask]; }
    QList<QVariant> mid(qsizetype first, qsizetype count) const;

private:
    static constexpr int chunkBits = 12;
    static constexpr qsizetype chunkSize = qsizetype(1) << chunkBits;
    static constexpr qsizetype chunkMask = chunkSize - 1;

    std::vector<std::vector<QVariant>> m_chunks;
    qsizetype m_size = 0;
};

} // namespace qelvo::ado
