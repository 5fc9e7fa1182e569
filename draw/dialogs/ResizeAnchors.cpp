#include "ResizeAnchors.h"

namespace {

enum Column
{
    Left,
    Centre,
    Right
};

int columnOf(int reference)
{
    return (reference - 1) % 3;
}

int rowOf(int reference)
{
    return (reference - 1) / 3;
}

// The distance of a coordinate to the reference line of that column or row.
int offsetTo(int kind, int value, int low, int high)
{
    switch (kind) {
    case Left:
        return value - low;
    case Centre:
        return value - (low + high) / 2;
    default:
        return high - value;
    }
}

// The coordinate at that distance from the reference line in an extent of that length.
int placeAt(int kind, int offset, int length)
{
    switch (kind) {
    case Left:
        return offset;
    case Centre:
        return length / 2 + offset;
    default:
        return length - offset;
    }
}

} // namespace

bool ResizeAnchors::add(QWidget *control, int topLeft, int bottomRight, QSize client)
{
    if (!control || topLeft < 1 || topLeft > 9)
        return false;
    const QRect g = control->geometry();
    const int l = g.x(), t = g.y(), r = g.x() + g.width(), b = g.y() + g.height();
    const int width = client.width(), height = client.height();
    Entry entry;
    entry.control = control;
    entry.topLeft = topLeft;
    entry.bottomRight = bottomRight;
    entry.offsetX1 = offsetTo(columnOf(topLeft), l, 0, width);
    entry.offsetY1 = offsetTo(rowOf(topLeft), t, 0, height);
    if (bottomRight >= 1 && bottomRight <= 9) {
        entry.offsetX2 = offsetTo(columnOf(bottomRight), r, 0, width);
        entry.offsetY2 = offsetTo(rowOf(bottomRight), b, 0, height);
    }
    m_entries.append(entry);
    return true;
}

QRect ResizeAnchors::placed(const Entry &entry, QSize client, QSize current)
{
    const int x1 = placeAt(columnOf(entry.topLeft), entry.offsetX1, client.width());
    const int y1 = placeAt(rowOf(entry.topLeft), entry.offsetY1, client.height());
    if (entry.bottomRight < 1 || entry.bottomRight > 9)
        return {x1, y1, current.width(), current.height()};
    const int x2 = placeAt(columnOf(entry.bottomRight), entry.offsetX2, client.width());
    const int y2 = placeAt(rowOf(entry.bottomRight), entry.offsetY2, client.height());
    return {x1, y1, x2 - x1, y2 - y1};
}

void ResizeAnchors::apply(QSize client) const
{
    for (const Entry &entry : m_entries) {
        if (!entry.control)
            continue;
        const QRect target = placed(entry, client, entry.control->size());
        if (target != entry.control->geometry())
            entry.control->setGeometry(target);
    }
}
