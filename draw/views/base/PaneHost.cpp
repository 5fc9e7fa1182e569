#include "PaneHost.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

PaneHost *&InstalledHost()
{
    static PaneHost *host = nullptr;
    return host;
}

QSize &ScreenSizeOverride()
{
    static QSize size;
    return size;
}

} // namespace

PaneHost &PaneHost::Current()
{
    static PaneHost withoutMainWindow;
    PaneHost *host = InstalledHost();
    return host ? *host : withoutMainWindow;
}

void PaneHost::Install(PaneHost *host)
{
    InstalledHost() = host;
}

QSize PaneScreenSize()
{
    if (!ScreenSizeOverride().isEmpty())
        return ScreenSizeOverride();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1280, 800);
}

void SetPaneScreenSize(QSize size)
{
    ScreenSizeOverride() = size;
}
