#pragma once

#include <QList>
#include <QVariant>

namespace qelvo::ado {

// The cells of a recordset, row after row, in chunks of fixed size: appending never moves
// the cells already stored, so reading a large result costs no regrowth.
class CellStore
{
public:
    qsizetype size() const { return m_size; }
    void clear();
    void append(QVariant &&value);
    void appendEmpty(qsizetype count);
    const QVariant &at(qsizetype index) const
    {
        return m_chunks.at(index >> chunkBits).at(index & chunkMask);
    }
    QVariant &operator[](qsizetype index) { return m_chunks[index >> chunkBits][index & chunkMask]; }
    QList<QVariant> mid(qsizetype first, qsizetype count) const;

private:
    static constexpr int chunkBits = 14;
    static constexpr qsizetype chunkSize = qsizetype(1) << chunkBits;
    static constexpr qsizetype chunkMask = chunkSize - 1;

    QList<QList<QVariant>> m_chunks;
    qsizetype m_size = 0;
};

} // namespace qelvo::ado
