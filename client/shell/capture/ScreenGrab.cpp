#include "ScreenGrab.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

QRect ScreenGrab::selection(int left, int top, int right, int bottom)
{
    if (left >= right || top >= bottom)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

ScreenGrab::Result ScreenGrab::grab(const QRect &area)
{
    Result result;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (area.isEmpty() || !screen) {
        result.error = QString::fromUtf8(RefusedText);
        return result;
    }
    const QPixmap pixmap = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    if (pixmap.isNull()) {
        result.error = QString::fromUtf8(RefusedText);
        return result;
    }
    result.image = pixmap.toImage();
    return result;
}
