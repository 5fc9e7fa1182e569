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
    static size_t hashOf(QStringView name);

    QStringList m_names;
    std::vector<int> m_slots; // open addressing: a name's index, or -1
    size_t m_mask = 0;
};

} // namespace qelvo::ado
