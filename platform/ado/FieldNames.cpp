/*
 * Keeps the names in result order beside a hash table of their positions, with collisions resolved
 * by stepping to the next slot. The table is rebuilt as a whole by assign and is only read
 * afterwards.
 */
#include "FieldNames.h"

#include <cstring>

namespace qelvo::ado {

void FieldNames::assign(const QStringList &names)
{
    m_names = names;
    size_t capacity = 16;
    // At least half of the slots stay empty, which ends every search in indexOf; 9 names take 32
    // slots. A power of two lets the mask replace a division.
    while (capacity < size_t(names.size()) * 2)
        capacity *= 2;
    m_slots.assign(capacity, Slot());
    m_mask = capacity - 1;
    for (int i = 0; i < names.size(); ++i) {
        // A repeated name is not entered, so the lookup finds its first position.
        if (indexOf(names.at(i)) >= 0)
            continue;
        const size_t hash = hashOf(names.at(i));
        size_t slot = hash & m_mask;
        while (m_slots[slot].index >= 0)
            slot = (slot + 1) & m_mask;
        m_slots[slot] = Slot{i, hash};
    }
}

void FieldNames::clear()
{
    m_names.clear();
    m_slots.clear();
    m_mask = 0;
}

int FieldNames::indexOf(QStringView name) const
{
    if (m_slots.empty())
        return -1;
    const size_t hash = hashOf(name);
    for (size_t slot = hash & m_mask;; slot = (slot + 1) & m_mask) {
        const Slot &candidate = m_slots[slot];
        if (candidate.index < 0)
            return -1;
        if (candidate.hash != hash)
            continue;
        // Callers mostly spell a name as the statement does: the exact test comes first.
        const QString &known = m_names.at(candidate.index);
        const bool same =
            name.size() == known.size() &&
            std::memcmp(name.data(), known.constData(), size_t(name.size()) * sizeof(QChar)) == 0;
        if (same || name.compare(known, Qt::CaseInsensitive) == 0)
            return candidate.index;
    }
}

} // namespace qelvo::ado
