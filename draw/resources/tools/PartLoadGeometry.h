// The part-load tool's geometry on a held part and its placing into a layer: pure functions
// that the tool's keys, its preview and the tests share.
#pragma once

class CZqLayer;
class CZqPartDatas;

namespace PartLoadGeometry {

// How a placement writes the part.
enum PlaceMode
{
    PlaceElements = 1,
    PlaceWhole = 2,
    PlaceElementsWithFills = 3
};

// Every coordinate of the part's extent is a real point (below the kernel's 1e20 mark).
bool HasExtent(const CZqPartDatas &part);
// Direction 0 -x, 1 +x, 2 -y, 3 +y, by step.
void Offset(CZqPartDatas &part, int direction, double step);
// About the centre of the extent; false and unchanged without an extent.
bool Rotate(CZqPartDatas &part, double degrees);
// About the line through the centre of the extent, vertical (left and right swap) or
// horizontal (top and bottom swap).
bool Mirror(CZqPartDatas &part, bool verticalAxis);
bool Scale(CZqPartDatas &part, double factor);
// Writes copies into the layer: mode 1 its elements, 2 the whole part at insertPos (-1 or
// past the end: appended), 3 its elements and its fills bound to the new element ids.
// False when the mode wrote nothing.
bool Place(CZqLayer &layer, CZqPartDatas &part, int mode, int insertPos);

} // namespace PartLoadGeometry
