/*
 * Counts the user's open tasks and shows the number as the button's text, which also sets the
 * window's width. Two timers drive it: one counts seconds up to the next recount, the other
 * toggles the button to make it blink. A recount compares the new number with the text shown
 * before and starts the blink when it grew.
 */
#include "OpenTaskCounter.h"

#include "DatabaseErrorStop.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TimerClock.h"
#include "platform/ado/Recordset.h"

#include <QLayout>
#include <QToolButton>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

OpenTaskCounter::OpenTaskCounter(TDataModule2 &data, TimerClock &clock, QToolButton &button, QWidget &window)
    : m_data(data), m_button(button), m_window(window), m_poll(clock.newTimer()), m_blink(clock.newTimer())
{
    m_poll->setInterval(PollTickMs);
    // A database error stops the running operation; wrapped like this, it ends the tick and not
    // the timer, which goes on polling.
    m_poll->setHandler([this] { RunUserOperation([this] { pollTick(); }); });
    m_blink->setInterval(BlinkTickMs);
    m_blink->setHandler([this] { blinkTick(); });
}

OpenTaskCounter::~OpenTaskCounter() = default;

int OpenTaskCounter::CountOpenTaskRows(qelvo::ado::Connection &connection, const QString &userCode)
{
    // The subquery leaves out empty LID values for a reason: a single NULL in the list would keep
    // NOT IN from ever being true, and the count would be 0. Drawings do not count as pattern
    // files, so a sheet with only a drawing is still open.
    const QString sql =
        u"SELECT COUNT(*) FROM JqTemplete WHERE cTempleteMan = ? AND COALESCE(cType, '-1') = '0' "
        "AND MID NOT IN (SELECT DISTINCT LID FROM TBX_File WHERE cType IS NOT NULL AND cType <> '' "
        "AND cType <> 'Draw' AND LID IS NOT NULL AND LID <> '' AND cFileExt IN "
        "(SELECT cName FROM FilePathExt WHERE iType = 0 AND cFileType = 'Pattern'))"_s;
    qelvo::ado::Recordset rows = SelectOrStop(connection, sql, QVariantList{userCode});
    return rows.recordCount() > 0 ? rows.field(0).toInt() : 0;
}

int OpenTaskCounter::WindowWidthFor(int count)
{
    if (count <= 0)
        return 165;
    if (count <= 9)
        return 175;
    if (count <= 99)
        return 185;
    return 195;
}

int OpenTaskCounter::CountOpenTasks()
{
    // When the count fails, nothing below runs and the old number stays on the button. onCounted
    // comes last, so it finds the new count in place.
    const int count = CountOpenTaskRows(m_data.ADOConnection1(), m_data.cUserCode);
    m_taskCount = count;
    ShowTaskCount(count);
    if (onCounted)
        onCounted();
    return count;
}

void OpenTaskCounter::ShowTaskCount(int count)
{
    m_button.setText(count <= 0 ? QString() : QString::number(count));
    // Wider than the designed width when the bar's buttons need more at this platform's font.
    const QLayout *layout = m_window.layout();
    // Computed after the text is set, since the text affects the size hint. For 12 tasks the
    // designed width is 185; a layout that needs 210 gets 210.
    m_window.setFixedWidth(std::max(WindowWidthFor(count), layout ? layout->sizeHint().width() : 0));
}

void OpenTaskCounter::startPolling()
{
    m_poll->start();
}

void OpenTaskCounter::stopPolling()
{
    m_poll->stop();
}

bool OpenTaskCounter::polling() const
{
    return m_poll->isActive();
}

void OpenTaskCounter::TasksChanged()
{
    // Read before the recount, which overwrites the button's text.
    const int old = shownCount();
    if (old < CountOpenTasks()) {
        m_blinkTicks = 0;
        m_blink->start();
    }
}

void OpenTaskCounter::startBlink()
{
    if (m_blink->isActive())
        return;
    m_blinkTicks = 0;
    m_blink->start();
}

void OpenTaskCounter::stopBlink(bool raiseButton)
{
    m_blink->stop();
    if (raiseButton && m_button.isChecked())
        m_button.setChecked(false);
}

bool OpenTaskCounter::blinking() const
{
    return m_blink->isActive();
}

int OpenTaskCounter::shownCount() const
{
    // The button's text is the memory of the last number shown; an empty text gives 0.
    return m_button.text().toInt();
}

void OpenTaskCounter::pollTick()
{
    // One tick is a second, so 3 minutes mean a recount on the 180th tick.
    if (++m_ticks < m_pollMinutes * 60)
        return;
    // Reset first: a failing count is tried again at the next poll, not every second.
    m_ticks = 0;
    stopBlink(true);
    const int old = shownCount();
    const int count = CountOpenTasks();
    if (count > old && count > 0) {
        m_blinkTicks = 0;
        m_blink->start();
    }
}

void OpenTaskCounter::blinkTick()
{
    // Ticks of a hidden window are not counted, so the blink goes on with its remaining toggles
    // once the window is visible.
    if (!m_window.isVisible())
        return;
    m_button.setChecked(!m_button.isChecked());
    // From a raised button the 11th toggle, after about 5.5 seconds, leaves it down, so it is
    // raised once more at the end.
    if (++m_blinkTicks >= BlinkToggles) {
        m_blink->stop();
        if (m_button.isChecked())
            m_button.setChecked(false);
    }
}
