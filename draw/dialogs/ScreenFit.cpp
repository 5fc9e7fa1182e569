#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ScreenFit {

namespace {

// A caption and border as the desktop's window managers draw them.
constexpr int kCaption = 32;
constexpr int kBorder = 4;

} // namespace

QMargins FrameMargins(const QRect &geometry, const QRect &frameGeometry)
{
    if (frameGeometry != geometry && frameGeometry.contains(geometry))
        return QMargins(geometry.left() - frameGeometry.left(), geometry.top() - frameGeometry.top(),
                        frameGeometry.right() - geometry.right(), frameGeometry.bottom() - geometry.bottom());
    return QMargins(kBorder, kCaption, kBorder, kBorder);
}

QRect Inside(const QRect &geometry, const QMargins &frame, const QRect &area)
{
    const QRect room = area.marginsRemoved(frame);
    QRect fitted(geometry.topLeft(), geometry.size().boundedTo(room.size()));
    if (fitted.right() > room.right())
        fitted.moveRight(room.right());
    if (fitted.bottom() > room.bottom())
        fitted.moveBottom(room.bottom());
    if (fitted.left() < room.left())
        fitted.moveLeft(room.left());
    if (fitted.top() < room.top())
        fitted.moveTop(room.top());
    return fitted;
}

void KeepInsideScreen(QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect geometry = window.geometry();
    // Popups get no caption or border from the window manager.
    const bool undecorated = window.windowType() == Qt::Popup || window.windowType() == Qt::ToolTip ||
                             (window.windowFlags() & Qt::FramelessWindowHint);
    const QMargins frame = undecorated ? QMargins() : FrameMargins(geometry, window.frameGeometry());
    const QRect fitted = Inside(geometry, frame, screen->availableGeometry());
    if (fitted.size() != geometry.size())
        window.resize(fitted.size());
    // A window's position is its frame's.
    if (fitted.topLeft() != geometry.topLeft())
        window.move(fitted.topLeft() - QPoint(frame.left(), frame.top()));
}

} // namespace ScreenFit
