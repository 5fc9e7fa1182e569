/*
 * Gives the panes a screen size, taken from a stored override unless its width or height is below
 * 1.
 */
#include "PaneHost.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QSize &ScreenSizeOverride()
{
    static QSize size;
    return size;
}

} // namespace

QSize PaneScreenSize()
{
    if (!ScreenSizeOverride().isEmpty())
        return ScreenSizeOverride();
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, 1280 by 800 stands in.
    return screen ? screen->size() : QSize(1280, 800);
}

void SetPaneScreenSize(QSize size)
{
    ScreenSizeOverride() = size;
}
