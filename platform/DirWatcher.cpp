#include "DirWatcher.h"

#include "DirWatchWorker.h"

#include <QPointer>

DirWatcher::DirWatcher(QObject *parent) : QObject(parent) {}

DirWatcher::~DirWatcher()
{
    stop();
}

bool DirWatcher::start(const QString &folder, bool watchSubTree, quint32 filter)
{
    stop();
    const quint64 generation = m_generation;
    auto worker = std::make_unique<DirWatchWorker>(
        folder, watchSubTree, filter,
        [this, generation](const QList<DirChange> &changes) {
            QMetaObject::invokeMethod(
                this, [this, generation, changes] { deliver(generation, changes); }, Qt::QueuedConnection);
        },
        [this, generation](const QString &message) {
            QMetaObject::invokeMethod(
                this,
                [this, generation, message] {
                    if (generation == m_generation)
                        emit failed(message);
                },
                Qt::QueuedConnection);
        });
    if (!worker->start(&m_error))
        return false;
    m_error.clear();
    m_worker = std::move(worker);
    return true;
}

void DirWatcher::stop()
{
    ++m_generation;
    if (m_worker) {
        m_worker->stop();
        m_worker.reset();
    }
}

void DirWatcher::deliver(quint64 generation, const QList<DirChange> &changes)
{
    QPointer<DirWatcher> self(this);
    for (const DirChange &change : changes) {
        if (!self || generation != m_generation)
            return;
        emit changed(change.action, change.path);
    }
}
