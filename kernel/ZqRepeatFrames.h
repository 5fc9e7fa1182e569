// Four-way repeat frames of a layer: rectangles whose tile repeats up, right, down and left,
// and the records that link a curve inside a frame, or a frame side, to four other curves.
#pragma once

#include "CArchive.h"
#include "ZqRecords.h"
#include "ZqTypes.h"

// A repeat record: the frame rectangle, the element it belongs to and four further references
// (a curve's copies in the tiles above, right, below and left; or a frame side's mirrored
// neighbours), and a word of the kernel's own.
struct struSiFang
{
    ZQRECT rect{};
    QOELEMENTINFO info;
    QOELEMENTINFO infos[4];
    int reserved = 0;
};

namespace ZqSerial {
void Io(CArchive &ar, ZQRECT &v);
void Io(CArchive &ar, struSiFang &v);
} // namespace ZqSerial
