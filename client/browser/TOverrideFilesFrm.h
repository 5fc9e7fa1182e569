#pragma once

#include "LocalFileRollback.h"

#include <QDialog>

#include <memory>

class ClockTimer;
class QLabel;
class QProgressBar;
class QTreeWidget;
class TimerClock;

// The rollback of refused local changes: lists the pending changes and, five seconds after it
// is shown, writes the stored files back over them in one pass, reports the files it could
// not write once and closes. It cannot be closed by hand.
class TOverrideFilesFrm final : public QDialog
{
    Q_OBJECT
public:
    static constexpr int StartMilliseconds = 5000;

    TOverrideFilesFrm(LocalFileRollback &rollback, TimerClock &clock, QWidget *parent = nullptr);
    ~TOverrideFilesFrm() override;

    // Loads this user's pending changes of the computer; the number of rows.
    int LoadPending(const QString &user, const QString &address, const QString &computer);
    QTreeWidget *grid() const { return m_grid; }

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void runPass();

    LocalFileRollback &m_rollback;
    std::unique_ptr<ClockTimer> m_timer;
    QList<LocalFileRollback::Pending> m_pending;
    QTreeWidget *m_grid;
    QLabel *m_count;
    QProgressBar *m_gauge;
    bool m_done = false;
};
