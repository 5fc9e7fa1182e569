// Elements of a drawing copied into a part: each copy is first freed of the relations it had
// in the drawing, then adjusted (its colour, its base-point mark) before the part takes it.
#pragma once

#include "draw/views/base/CZqToolObject.h"
#include "kernel/CZqPartDatas.h"

template <typename Array, typename Adjust>
void AddResetCopies(CZqPartDatas &part, Array &elements, Adjust adjust)
{
    for (int i = 0; i < elements.GetSize(); ++i) {
        auto *copy = static_cast<decltype(elements.GetPtr(i))>(elements[i].Clone());
        ResetElementAttributes(*copy);
        adjust(*copy);
        part.AddData(copy);
    }
}

template <typename Array> void AddResetCopies(CZqPartDatas &part, Array &elements)
{
    AddResetCopies(part, elements, [](auto &) {});
}
