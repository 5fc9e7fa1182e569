// The screen capture window's geometry: the rectangle while it is drawn, the part of the
// frozen screen a copy takes and the place of the read-out box beside the cursor.
#pragma once

#include "draw/dialogs/controls/OwnerDraw.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace ScreenCaptureGeometry {

// A press starts a 4 x 4 rectangle at the point; dragging keeps its top left 4 pixels right
// of and below the press and puts the bottom right at the pointer.
ItemRect StartRect(QPoint press);
ItemRect DragRect(QPoint press, QPoint pointer);
// The part of a screen of that size the copy takes: the rectangle normalised (dragged up or
// left of the press), cut to the screen; none when nothing of it is left.
std::optional<QRect> CopyArea(const ItemRect &rect, QSize screen);
// The read-out box of six lines of height lineHeight and width boxWidth: above and right of
// the cursor, left of it when it would reach the screen's right edge, below it when it would
// reach above the top edge.
ItemRect ReadoutBox(QPoint cursor, int boxWidth, int lineHeight, int screenWidth);

} // namespace ScreenCaptureGeometry
