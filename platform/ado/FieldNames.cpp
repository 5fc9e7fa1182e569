#include "FieldNames.h"

namespace qelvo::ado {

size_t FieldNames::hashOf(QStringView name)
{
    size_t hash = 2166136261u;
    for (const QChar c : name) {
        char16_t unit = c.unicode();
        if (unit < 0x80) {
            if (unit >= u'A' && unit <= u'Z')
                unit += u'a' - u'A';
        } else if (c.isSurrogate()) {
            continue; // letters beyond the first plane do not take part in the hash
        } else {
            unit = c.toCaseFolded().unicode();
        }
        hash = (hash ^ unit) * 16777619u;
    }
    return hash;
}

void FieldNames::assign(const QStringList &names)
{
    m_names = names;
    size_t capacity = 16;
    while (capacity < size_t(names.size()) * 2)
        capacity *= 2;
    m_slots.assign(capacity, -1);
    m_mask = capacity - 1;
    for (int i = 0; i < names.size(); ++i) {
        if (indexOf(names.at(i)) >= 0)
            continue;
        size_t slot = hashOf(names.at(i)) & m_mask;
        while (m_slots[slot] >= 0)
            slot = (slot + 1) & m_mask;
        m_slots[slot] = i;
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
    for (size_t slot = hashOf(name) & m_mask;; slot = (slot + 1) & m_mask) {
        const int index = m_slots[slot];
        if (index < 0)
            return -1;
        if (name.compare(m_names.at(index), Qt::CaseInsensitive) == 0)
            return index;
    }
}

} // namespace qelvo::ado
