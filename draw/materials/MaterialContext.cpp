#include "MaterialContext.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

QImage MaterialContext::GrabScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0).toImage() : QImage();
}
