#pragma once

#include <QList>
#include <QMutex>

class TMsnForm;

// The process-wide list of open toasts; every change is made under its lock.
class ToastRegistry
{
public:
    static ToastRegistry &instance();

    void add(TMsnForm *toast);
    void remove(TMsnForm *toast);
    QList<TMsnForm *> toasts() const;
    // Frees every toast still registered (program end).
    void closeAll();

private:
    mutable QMutex lock_;
    QList<TMsnForm *> toasts_;
};
