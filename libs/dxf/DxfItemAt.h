// A copy of one item of a record list; out of range gives a default record and ok false.
#pragma once

#include <QList>

template <typename T> T DxfItemAt(const QList<T> &list, int index, bool *ok)
{
    const bool inRange = index >= 0 && index < list.size();
    if (ok)
        *ok = inRange;
    return inRange ? list.at(index) : T();
}
