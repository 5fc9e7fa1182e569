#include "ScreenMaximised.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void ShowMaximisedOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        window.setMinimumSize(window.minimumSize().boundedTo(area.size()));
        window.setGeometry(area);
    }
    window.showMaximized();
}
