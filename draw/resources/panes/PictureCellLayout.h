// The picture cells of the library strips and columns: buttons side by side (across) or
// stacked over a frame, and the scroll bar that moves the first shown item.
#pragma once

#include <QList>
#include <QRect>

class CThemePicButton;
class QFrame;
class QScrollBar;
class QWidget;

namespace PictureCellLayout {

// As many hidden buttons (ids from firstId on) as whole cells fit the frame's length; the
// frame is cut to them.
QList<CThemePicButton *> CreateCells(QWidget &panel, QFrame &frame, int firstId, int cellSize, bool across);
// Each button an equal share of the frame's length (nothing without buttons).
void SpreadCells(const QList<CThemePicButton *> &buttons, const QRect &frame, bool across);
// Range 0 to (items - cells), at least 0, at 0, without a change notice.
void ResetScroll(QScrollBar &scroll, int items, int cells);

} // namespace PictureCellLayout
