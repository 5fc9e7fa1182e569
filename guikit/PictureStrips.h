// Image strips named by resource number (the ribbon's small and large images, the
// application button, the backstage): the n-th image of a strip is a Breeze icon at the strip's size.
#pragma once

#include <QIcon>
#include <QSize>

namespace PictureStrips {

// Whether the strip number is known.
bool contains(int strip);
// The size the strip's images are drawn at.
QSize imageSize(int strip);
// The image at index of the strip; a null icon for -1, an unknown strip or a missing file.
QIcon image(int strip, int index);

} // namespace PictureStrips
