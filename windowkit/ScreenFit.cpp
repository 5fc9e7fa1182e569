#include "ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ScreenFit {

namespace {

// A caption and border as the desktop's window managers draw them.
constexpr int kCaption = 32;
constexpr int kBorder = 4;

const QScreen *screenOf(const QWidget &window)
{
    const QWidget *shownOn = window.parentWidget() ? window.parentWidget() : &window;
    return shownOn->screen() ? shownOn->screen() : QGuiApplication::primaryScreen();
}

bool undecorated(const QWidget &window)
{
    // Popups get no caption or border from the window manager.
    return window.windowType() == Qt::Popup || window.windowType() == Qt::ToolTip ||
           (window.windowFlags() & Qt::FramelessWindowHint);
}

QMargins frameOf(const QWidget &window)
{
    return undecorated(window) ? QMargins() : FrameMargins(window.geometry(), window.frameGeometry());
}

// Puts the window's client area at geometry; a window's position is its frame's.
void place(QWidget &window, const QRect &geometry, const QMargins &frame)
{
    if (geometry.size() != window.size())
        window.resize(geometry.size());
    if (geometry.topLeft() != window.geometry().topLeft())
        window.move(geometry.topLeft() - QPoint(frame.left(), frame.top()));
}

void centre(QWidget &window, const QSize &wanted)
{
    if (const QScreen *screen = screenOf(window)) {
        const QMargins frame = frameOf(window);
        place(window, Centred(wanted, frame, screen->availableGeometry()), frame);
    }
}

// Centres the window again once the window manager has put its frame around it, at its first
// showing only: a window the user moves later stays where the user put it.
class CentreWhenFramed : public QObject
{
public:
    CentreWhenFramed(QWidget &window, const QSize &wanted)
        : QObject(&window), m_window(window), m_wanted(wanted)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool framed = (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
                            m_window.frameGeometry() != m_window.geometry();
        if (watched == &m_window && (framed || event->type() == QEvent::Hide)) {
            m_window.removeEventFilter(this);
            deleteLater();
            if (framed)
                centre(m_window, m_wanted);
        }
        return false;
    }

private:
    QWidget &m_window;
    QSize m_wanted;
};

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

QRect Centred(const QSize &wanted, const QMargins &frame, const QRect &area)
{
    const QRect room = area.marginsRemoved(frame);
    const QSize size = wanted.boundedTo(room.size());
    return QRect(room.topLeft() +
                     QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 2),
                 size);
}

void KeepInsideScreen(QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = frameOf(window);
    place(window, Inside(window.geometry(), frame, screen->availableGeometry()), frame);
}

void CentreOnScreen(QWidget &window, const QSize &wanted)
{
    centre(window, wanted);
    if (!undecorated(window) && window.frameGeometry() == window.geometry())
        new CentreWhenFramed(window, wanted);
}

} // namespace ScreenFit
