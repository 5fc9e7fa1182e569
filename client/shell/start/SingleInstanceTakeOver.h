#pragma once

#include <QObject>
#include <QString>

class NamedMutex;
class QTimer;

// A client that runs because ReLog was set (a relogin started it while the old instance
// still ended) takes the single-instance mutex over once the old instance has let it go,
// and then sets ReLog back to false, so that later second starts hand over again.
class SingleInstanceTakeOver final : public QObject
{
    Q_OBJECT

public:
    // settingsPath: the client's softconfig.ini. The mutex must outlive this object.
    SingleInstanceTakeOver(NamedMutex &mutex, const QString &settingsPath, int retryMs = 250,
                           QObject *parent = nullptr);

    // Owns the mutex already: clears ReLog now; otherwise retries until it is free.
    void start();
    bool tookOver() const;

signals:
    void takenOver();

private:
    void tryTakeOver();

    NamedMutex &m_mutex;
    QString m_settingsPath;
    QTimer *m_retry;
};
