// A window moved beyond every screen for as long as this lives, then put back where it was:
// out of a screen capture's way without hiding it, since hiding a modal dialog ends its run.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

class OutOfSight
{
public:
    explicit OutOfSight(QWidget &window);
    ~OutOfSight();
    OutOfSight(const OutOfSight &) = delete;
    OutOfSight &operator=(const OutOfSight &) = delete;

private:
    QPointer<QWidget> m_window;
    QPoint m_place;
};
