// Texture fills baked into a placed picture: each chosen texture fill is painted into the
// picture's pixels inside its outline, with its texture's offset, scale, rotation and opacity.
#pragma once

#include "kernel/ZqList.h"
#include "kernel/ZqRecords.h"

#include <QImage>
#include <QSet>

class CZqLayer;

// Textures larger than this in both directions are painted from a half-size copy.
constexpr int kFullSizeTextureLimit = 40;

enum class FillBakeResult
{
    Baked,
    // A chosen texture fill has no outline curve left: nothing is painted.
    NoOutline,
    // The picture's bytes do not decode, or its bounds have no size.
    NoPicture,
};

// The topmost placed picture holding the first point of the last selected curve of the list;
// -1 when none does.
int FindPictureAtSelection(CZqLayer &layer, const ZqList<QOELEMENTINFO> &selection);
// The picture's pixels with the texture fills of the given indexes painted in, in ascending
// order; the fills of other kinds are passed over.
FillBakeResult BakeTextureFills(CZqLayer &layer, int picture, const QSet<int> &regions, QImage *canvas);
