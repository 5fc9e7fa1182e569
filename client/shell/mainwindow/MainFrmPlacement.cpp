/*
 * Works out tool bar positions in whole pixels: the two maxima cap a stored start position, and
 * keptOnScreen corrects a dragged one.
 */
#include "MainFrmPlacement.h"

int MainFrmPlacement::maximumTop(const QRect &workArea, const QSize &window)
{
    return workArea.y() + workArea.height() - window.height() - 165;
}

int MainFrmPlacement::maximumLeft(const QRect &workArea, const QSize &window)
{
    return workArea.x() + workArea.width() - window.width() - 25;
}

int MainFrmPlacement::startValue(int stored, int maximum)
{
    return stored > maximum ? maximum : stored;
}

// On a screen 1920 wide, a bar 165 wide at left 1800 would end at 1965, beyond 1900, so it moves
// to 1735.
QPoint MainFrmPlacement::keptOnScreen(const QPoint &position, const QSize &window, const QSize &screen,
                                      int workHeight)
{
    int left = position.x();
    if (left < 20)
        left = 20;
    else if (left + window.width() > screen.width() - 20)
        left = screen.width() - window.width() - 20;
    int top = position.y();
    if (top < 20)
        top = 20;
    else if (top + window.height() > workHeight - 5)
        top = workHeight - window.height() - 5;
    return {left, top};
}
