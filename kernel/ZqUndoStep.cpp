/*
 * Measures, writes and compares undo steps, going through head, arrays and tail in the order of
 * the file body.
 */
#include "ZqUndoStep.h"

#include <QIODevice>
#include <QtEndian>

qint64 ZqUndoStep::OwnBytes() const
{
    qint64 n = qint64(sizeof(ZqUndoStep)) + head.size() + tail.size();
    // Counts the room reserved for the pointers, not the images behind them, which ZqUndoHistory
    // adds once through its counter.
    for (const Images &images : arrays)
        n += qint64(images.capacity() * sizeof(Images::value_type));
    return n;
}

bool ZqUndoStep::WriteBody(QIODevice *device) const
{
    if (device->write(head) != head.size())
        return false;
    for (const Images &images : arrays) {
        char count[4];
        // The count is four bytes, low byte first: 5 images give 05 00 00 00.
        qToLittleEndian<qint32>(qint32(images.size()), count);
        if (device->write(count, 4) != 4)
            return false;
        for (const auto &image : images) {
            if (device->write(image->bytes) != image->bytes.size())
                return false;
        }
    }
    return device->write(tail) == tail.size();
}

bool ZqUndoStep::HoldsTheSamePartsAs(const ZqUndoStep &other) const
{
    if (head != other.head || tail != other.tail)
        return false;
    for (size_t k = 0; k < arrays.size(); ++k) {
        const Images &mine = arrays[k], &theirs = other.arrays[k];
        if (mine.size() != theirs.size())
            return false;
        for (size_t i = 0; i < mine.size(); ++i) {
            // Equal pointers mean a shared image, so bytes are compared only for images made
            // separately.
            if (mine[i] != theirs[i] && mine[i]->bytes != theirs[i]->bytes)
                return false;
        }
    }
    return true;
}
