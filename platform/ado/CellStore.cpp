/*
 * Clears, pads and copies cells through append and at.
 */
#include "CellStore.h"

namespace qelvo::ado {

void CellStore::clear()
{
    m_chunks.clear();
    m_size = 0;
}

void CellStore::appendEmpty(qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i)
        append(QVariant());
}

// The range must lie within size(), as at() checks no bounds.
QList<QVariant> CellStore::mid(qsizetype first, qsizetype count) const
{
    QList<QVariant> values;
    values.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        values.append(at(first + i));
    return values;
}

} // namespace qelvo::ado
