#pragma once

#include <QList>
#include <QMutex>

class QWidget;

// The process-wide list of open toast windows; every change is made under its lock.
class ToastRegistry
{
public:
    static ToastRegistry &instance();

    void add(QWidget *toast);
    void remove(QWidget *toast);
    QList<QWidget *> toasts() const;
    // Frees every toast still registered (program end).
    void closeAll();

private:
    mutable QMutex lock_;
    QList<QWidget *> toasts_;
};
