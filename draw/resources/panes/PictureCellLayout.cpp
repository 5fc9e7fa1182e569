/*
 * Does the geometry of a line of equal cells along one axis, with the other axis filled by the
 * frame. CreateCells fixes the number of buttons once; SpreadCells later changes their size and
 * never their number.
 */
#include "PictureCellLayout.h"

#include "draw/dialogs/controls/CThemePicButton.h"

#include <QFrame>
#include <QScrollBar>

namespace PictureCellLayout {

namespace {

QRect Cell(const QRect &frame, int i, int size, bool across)
{
    return across ? QRect(frame.left() + i * size, frame.top(), size, frame.height())
                  : QRect(frame.left(), frame.top() + i * size, frame.width(), size);
}

} // namespace

QList<CThemePicButton *> CreateCells(QWidget &panel, QFrame &frame, int firstId, int cellSize, bool across)
{
    QRect place = frame.geometry();
    // Whole cells only: a frame 730 wide with cells of 100 gives 7 buttons and is cut to 700; one
    // shorter than a cell gives none.
    const int count = (across ? place.width() : place.height()) / cellSize;
    if (across)
        place.setWidth(count * cellSize);
    else
        place.setHeight(count * cellSize);
    frame.setGeometry(place);
    QList<CThemePicButton *> buttons;
    for (int i = 0; i < count; ++i) {
        auto *button = new CThemePicButton(&panel, firstId + i);
        button->setGeometry(Cell(place, i, cellSize, across));
        button->hide();
        buttons << button;
    }
    return buttons;
}

void SpreadCells(const QList<CThemePicButton *> &buttons, const QRect &frame, bool across)
{
    const int count = int(buttons.size());
    if (count == 0)
        return;
    // Integer division leaves the remainder free at the end: 750 over 7 buttons is 107 each, with
    // 1 pixel over.
    const int size = (across ? frame.width() : frame.height()) / count;
    for (int i = 0; i < count; ++i) {
        buttons[i]->setGeometry(Cell(frame, i, size, across));
        buttons[i]->update();
    }
}

void ResetScroll(QScrollBar &scroll, int items, int cells)
{
    // The caller has to refill its cells itself, since no valueChanged arrives.
    const QSignalBlocker quiet(scroll);
    scroll.setRange(0, qMax(0, items - cells));
    scroll.setValue(0);
}

} // namespace PictureCellLayout
