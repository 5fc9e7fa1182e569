/*
 * Keeps one slot per key with a count of its holders, naming an item only while it is the sole
 * one. Once two items have shared a key it stays ambiguous until the count falls to zero and the
 * slot goes.
 */
#include "ZqIdTable.h"

void ZqIdTable::Clear()
{
    m_slots.clear();
}

void ZqIdTable::Insert(int kind, int id, ZqTracked *item)
{
    Slot &slot = m_slots[Key(kind, id)];
    // The count is raised before the comparison, so only the first holder of a fresh slot is
    // recorded.
    slot.item = ++slot.holders == 1 ? item : nullptr;
}

void ZqIdTable::Erase(int kind, int id, ZqTracked *item)
{
    auto it = m_slots.find(Key(kind, id));
    if (it == m_slots.end())
        return;
    if (--it->second.holders <= 0) {
        m_slots.erase(it);
        return;
    }
    // The remaining holders are not known one by one: the key stays ambiguous.
    if (it->second.item == item)
        it->second.item = nullptr;
}

ZqTracked *ZqIdTable::Find(int kind, int id, bool &ambiguous) const
{
    ambiguous = false;
    auto it = m_slots.find(Key(kind, id));
    if (it == m_slots.end())
        return nullptr;
    ambiguous = it->second.item == nullptr;
    return it->second.item;
}
