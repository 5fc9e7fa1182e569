#pragma once

#include <QMetaObject>

#include <functional>
#include <memory>

class ClockTimer;
class QWidget;
class TimerClock;

// Keeps the floating tool bar in the top band of the screen, above all other windows, except
// while the drawing program's main window lives: the drawing program fills the screen, and the
// bar would cover its corner. Then the bar floats above the client's own windows only: it rises
// above them whenever one of them takes the focus. Once the drawing program ends, the bar is
// back above all windows.
class MainFrmTopBand
{
public:
    // Looked at once a second.
    static constexpr int CheckIntervalMs = 1000;

    // drawingProgramRuns: whether the drawing program's main window lives now.
    MainFrmTopBand(QWidget &bar, TimerClock &clock, std::function<bool()> drawingProgramRuns);
    ~MainFrmTopBand();

    void start();
    void stop();
    // One look: the bar gives way while the drawing program runs.
    void check();

    // The drawing program's main window, as it wrote its handle into the drive root's
    // SoftConfig.ini, is a live window.
    static bool DrawingProgramRuns();

private:
    void setAboveAll(bool above);

    QWidget &m_bar;
    std::function<bool()> m_drawingProgramRuns;
    std::unique_ptr<ClockTimer> m_timer;
    QMetaObject::Connection m_focusFollower;
};
