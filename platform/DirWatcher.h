#pragma once

#include "DirChange.h"

#include <QObject>

#include <memory>

class DirWatchWorker;

// Change notification on a folder tree. A worker thread reads the kernel's
// change records; every change reaches changed() on the watcher's thread,
// once and in the order it happened. Folders made inside the tree are
// watched as they appear.
class DirWatcher : public QObject
{
    Q_OBJECT

public:
    explicit DirWatcher(QObject *parent = nullptr);
    ~DirWatcher() override;

    // Watches folder (and, with watchSubTree, every folder below it) for the
    // changes the filter names (bits of DirChangeFilter). The folder itself is
    // watched when this returns, the folders already below it a moment later.
    bool start(const QString &folder, bool watchSubTree = true, quint32 filter = DirChangeFilter::Default);
    // After stop() returns no further change is delivered.
    void stop();

    bool isActive() const { return m_worker != nullptr; }
    QString errorString() const { return m_error; }

signals:
    void changed(DirAction action, const QString &path);
    // The watch limit was reached, changes were lost, or the folder went away.
    void failed(const QString &message);

private:
    void deliver(quint64 generation, const QList<DirChange> &changes);

    std::unique_ptr<DirWatchWorker> m_worker;
    quint64 m_generation = 0;
    QString m_error;
};
