/*
 * Gives a window the smaller of its wanted size and its screen's free area, and centres it there
 * with its frame.
 */
#include "ReportWindowFit.h"

#include <QScreen>
#include <QWidget>

void FitReportWindow(QWidget &window, const QSize &wanted)
{
    const QScreen *shownOn = window.parentWidget() ? window.parentWidget()->screen() : window.screen();
    if (!shownOn)
        return;
    const QRect room = shownOn->availableGeometry();
    // Room for the frame and title bar the window manager adds.
    constexpr int FrameWidth = 16;
    constexpr int FrameHeight = 48;
    // With 1920 x 1040 free, a wanted 2000 x 1200 becomes 1904 x 992 in the area's corner.
    const QSize size(std::min(wanted.width(), room.width() - FrameWidth),
                     std::min(wanted.height(), room.height() - FrameHeight));
    window.resize(size);
    window.move(room.left() + (room.width() - size.width() - FrameWidth) / 2,
                room.top() + (room.height() - size.height() - FrameHeight) / 2);
}
