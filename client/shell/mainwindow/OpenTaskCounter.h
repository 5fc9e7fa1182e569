#pragma once

#include <QString>

#include <functional>
#include <memory>

class ClockTimer;
class QToolButton;
class QWidget;
class TDataModule2;
class TimerClock;

namespace qelvo::ado {
class Connection;
}

// The main window's task button: how many template sheets of the user still wait for their
// first pattern file, counted at start, on a poll every few minutes and on WM_TASKS_CHANGED,
// with a blink of the button when the number grew.
class OpenTaskCounter
{
public:
    static constexpr int PollTickMs = 1000;
    static constexpr int BlinkTickMs = 500;
    static constexpr int BlinkToggles = 11;

    // button: checkable (down = checked); window: the main window, whose width follows the
    // count and whose visibility lets the blink run.
    OpenTaskCounter(TDataModule2 &data, TimerClock &clock, QToolButton &button, QWidget &window);
    ~OpenTaskCounter();

    // The user's sheets of cType "0" without a file of a pattern type; a database error stops
    // the operation.
    static int CountOpenTaskRows(qelvo::ado::Connection &connection, const QString &userCode);
    // 165 for no task, then 175, 185, 195 for one, two and three digits or more.
    static int WindowWidthFor(int count);

    // Runs after each count (the main window tells the data browser).
    std::function<void()> onCounted;

    int CountOpenTasks();
    void ShowTaskCount(int count);
    int TaskCount() const { return m_taskCount; }
    void setTaskCount(int count) { m_taskCount = count; }

    void setPollMinutes(int minutes) { m_pollMinutes = minutes; }
    int pollMinutes() const { return m_pollMinutes; }
    void resetTicks() { m_ticks = 0; }
    void startPolling();
    void stopPolling();
    bool polling() const;

    // WM_TASKS_CHANGED: recount, and blink when the count grew.
    void TasksChanged();
    // Starts the blink unless it runs.
    void startBlink();
    // Stops the blink, and raises the button when asked and it is down.
    void stopBlink(bool raiseButton);
    bool blinking() const;

private:
    int shownCount() const;
    void pollTick();
    void blinkTick();

    TDataModule2 &m_data;
    QToolButton &m_button;
    QWidget &m_window;
    std::unique_ptr<ClockTimer> m_poll;
    std::unique_ptr<ClockTimer> m_blink;
    int m_pollMinutes = 1;
    int m_ticks = 0;
    int m_blinkTicks = 0;
    int m_taskCount = 0;
};
