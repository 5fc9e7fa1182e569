#include "MenuResources.h"

#include <QHash>

namespace {

QHash<int, MenuResources::Builder> &builders()
{
    static QHash<int, MenuResources::Builder> table;
    return table;
}

} // namespace

namespace MenuResources {

void registerMenu(int number, Builder builder)
{
    builders().insert(number, std::move(builder));
}

bool build(int number, QMenu &menu)
{
    const auto found = builders().constFind(number);
    if (found == builders().constEnd())
        return false;
    (*found)(menu);
    return true;
}

} // namespace MenuResources
