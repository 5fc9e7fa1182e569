#include "ToastRegistry.h"

#include <QWidget>

ToastRegistry &ToastRegistry::instance()
{
    static ToastRegistry registry;
    return registry;
}

void ToastRegistry::add(QWidget *toast)
{
    QMutexLocker locker(&lock_);
    toasts_.append(toast);
}

void ToastRegistry::remove(QWidget *toast)
{
    QMutexLocker locker(&lock_);
    toasts_.removeAll(toast);
}

QList<QWidget *> ToastRegistry::toasts() const
{
    QMutexLocker locker(&lock_);
    return toasts_;
}

void ToastRegistry::closeAll()
{
    QList<QWidget *> open;
    {
        QMutexLocker locker(&lock_);
        open.swap(toasts_);
    }
    qDeleteAll(open);
}
