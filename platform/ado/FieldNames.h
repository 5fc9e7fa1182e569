#pragma once

#include <QStringList>
#include <QStringView>

#include <vector>

namespace qelvo::ado {

// The field names of a result with a lookup that ignores case and allocates nothing, so
// that reading a field by name costs little more than reading it by position.
class FieldNames
{
public:
    void assign(const QStringList &names);
    void clear();

    int size() const { return int(m_names.size()); }
    const QString &at(int index) const { return m_names.at(index); }
    // The first of equal names, without regard to case; -1 when there is none.
    int indexOf(QStringView name) const;

private:
    // Equal for names that differ in case only: ASCII letters are taken in lower case,
    // other characters case-folded; letters beyond the first plane take no part.
    static size_t hashOf(QStringView name)
    {
        size_t hash = size_t(name.size());
        for (const QChar c : name) {
            char16_t unit = c.unicode();
            if (unit < 0x80)
                unit |= 0x20;
            else if (c.isSurrogate())
                continue;
            else
                unit = c.toCaseFolded().unicode();
            hash = hash * 31 + unit;
        }
        return hash;
    }

    struct Slot
    {
        int index = -1; // -1: empty
        size_t hash = 0;
    };

    QStringList m_names;
    std::vector<Slot> m_slots; // open addressing
    size_t m_mask = 0;
};

} // namespace qelvo::ado
