// One undo step held in memory: the drawing as its file body would hold it, in three parts.
// The layer's own values, every element array as the images of its elements (shared with the
// neighbouring steps when unchanged), and the rest (groups, records, lists, fills) whole.
#pragma once

#include "ZqElementImage.h"

#include <QByteArray>
#include <array>
#include <memory>
#include <vector>

class QIODevice;

struct ZqUndoStep
{
    // The element arrays, in the order of the file.
    static constexpr int kArrays = 7;
    using Images = std::vector<std::shared_ptr<const ZqElementImage>>;

    QByteArray head;
    std::array<Images, kArrays> arrays;
    QByteArray tail;

    // Memory of the step itself, without the images it shares.
    qint64 OwnBytes() const;
    // Writes the file body: head, each array as its count and its elements, tail.
    bool WriteBody(QIODevice *device) const;
    // True when other holds the same parts: head, tail and every element's image, shared or
    // byte for byte alike, so the two bodies are the same bytes.
    bool HoldsTheSamePartsAs(const ZqUndoStep &other) const;
};
