#include "CZqLayer.h"

namespace {

template <typename T> int MoveWithin(ZqList<T> &entries, int from, int to)
{
    if (from < 0 || from >= entries.size() || to < 0 || to >= entries.size() || from == to)
        return 0;
    entries.move(from, to);
    return 1;
}

} // namespace

int CZqLayer::MoveStacked(int list, int from, int to)
{
    int moved = 0;
    if (list == 0) {
        moved = MoveWithin(m_elementRegions, from, to);
    } else if (list == 1) {
        moved = MoveWithin(m_regions, from, to);
        if (moved)
            m_nRegionState = 0;
    }
    if (moved)
        ++m_nChangeCount;
    return moved;
}

int CZqLayer::MoveToBack(int index, int list)
{
    return MoveStacked(list, index, 0);
}

int CZqLayer::MoveToFront(int index, int list)
{
    const int last = list == 0 ? m_elementRegions.size() - 1 : m_regions.size() - 1;
    return MoveStacked(list, index, last);
}

int CZqLayer::MoveBackward(int index, int list)
{
    return MoveStacked(list, index, index - 1);
}

int CZqLayer::MoveForward(int index, int list)
{
    return MoveStacked(list, index, index + 1);
}
