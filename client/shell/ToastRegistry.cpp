#include "ToastRegistry.h"

#include "TMsnForm.h"

ToastRegistry &ToastRegistry::instance()
{
    static ToastRegistry registry;
    return registry;
}

void ToastRegistry::add(TMsnForm *toast)
{
    QMutexLocker locker(&lock_);
    toasts_.append(toast);
}

void ToastRegistry::remove(TMsnForm *toast)
{
    QMutexLocker locker(&lock_);
    toasts_.removeAll(toast);
}

QList<TMsnForm *> ToastRegistry::toasts() const
{
    QMutexLocker locker(&lock_);
    return toasts_;
}

void ToastRegistry::closeAll()
{
    QList<TMsnForm *> open;
    {
        QMutexLocker locker(&lock_);
        open.swap(toasts_);
    }
    qDeleteAll(open);
}
