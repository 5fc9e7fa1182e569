#include "OutOfSight.h"

#include <QScreen>

OutOfSight::OutOfSight(QWidget &window) : m_window(&window), m_place(window.pos())
{
    const QRect screens = window.screen() ? window.screen()->virtualGeometry() : QRect();
    window.move(screens.right() + window.width() + 100, screens.bottom() + window.height() + 100);
}

OutOfSight::~OutOfSight()
{
    if (m_window) {
        m_window->move(m_place);
        m_window->activateWindow();
    }
}
