/*
 * One table shared by the whole process, where saving under a used name and number replaces the
 * earlier layout.
 */
#include "ColumnLayoutStore.h"

ColumnLayoutStore &ColumnLayoutStore::instance()
{
    static ColumnLayoutStore store;
    return store;
}

void ColumnLayoutStore::save(const QString &name, int number, const QByteArray &layout)
{
    m_layouts.insert({name, number}, layout);
}

std::optional<QByteArray> ColumnLayoutStore::layout(const QString &name, int number) const
{
    const auto found = m_layouts.constFind({name, number});
    // An empty layout that was saved is still returned.
    if (found == m_layouts.constEnd())
        return std::nullopt;
    return *found;
}
