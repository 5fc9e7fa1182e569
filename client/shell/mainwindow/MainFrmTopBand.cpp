/*
 * A timer asks every second whether the drawing program runs and sets the bar's stay-on-top flag
 * to the opposite. While the flag is off, a focus follower raises the bar above the client's own
 * windows instead.
 */
#include "MainFrmTopBand.h"

#include "SheetHandOver.h"
#include "formkit/TimerClock.h"
#include "platform/MessagePort.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

MainFrmTopBand::MainFrmTopBand(QWidget &bar, TimerClock &clock, std::function<bool()> drawingProgramRuns)
    : m_bar(bar), m_drawingProgramRuns(std::move(drawingProgramRuns)), m_timer(clock.newTimer())
{
    m_timer->setInterval(CheckIntervalMs);
    m_timer->setHandler([this] { check(); });
    m_focusFollower =
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &m_bar, [this](QWindow *window) {
            // The focus window is null when another program takes the focus, so the bar then stays
            // where it is.
            if (window && window != m_bar.windowHandle() && m_bar.isVisible() &&
                !m_bar.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                m_bar.raise();
        });
}

MainFrmTopBand::~MainFrmTopBand()
{
    // The connection belongs to the bar, which may outlive this object, while its lambda uses this
    // object.
    QObject::disconnect(m_focusFollower);
}

void MainFrmTopBand::start()
{
    check();
    m_timer->start();
}

void MainFrmTopBand::stop()
{
    m_timer->stop();
}

void MainFrmTopBand::check()
{
    setAboveAll(!m_drawingProgramRuns());
}

bool MainFrmTopBand::DrawingProgramRuns()
{
    return MessagePort::IsWindow(SheetHandOver::DrawingProgramWindow());
}

void MainFrmTopBand::setAboveAll(bool above)
{
    Qt::WindowFlags flags = m_bar.windowFlags();
    // Most looks change nothing and end here, without touching the native window.
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == above)
        return;
    flags.setFlag(Qt::WindowStaysOnTopHint, above);
    QWindow *window = m_bar.windowHandle();
    // Without a native window there is nothing on screen to disturb, so the widget's flags can be
    // set the ordinary way.
    if (!window) {
        m_bar.setWindowFlags(flags);
        return;
    }
    // The shown window changes its band in place: setting the widget's flags would hide it and
    // show it again, taking the focus from the drawing program.
    m_bar.overrideWindowFlags(flags);
    window->setFlags(flags);
    if (above && m_bar.isVisible())
        m_bar.raise();
}
