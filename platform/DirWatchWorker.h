#pragma once

#include "DirChange.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <thread>

struct inotify_event;

// The inotify side of a folder watcher: one watch per folder of the tree,
// new folders watched as they appear, and a thread that turns the kernel's
// events into changes handed to the deliver callback in order, batch by batch.
class DirWatchWorker
{
public:
    using Deliver = std::function<void(const QList<DirChange> &)>;
    using Report = std::function<void(const QString &)>;

    DirWatchWorker(const QString &root, bool watchSubTree, quint32 filter, Deliver deliver, Report report);
    ~DirWatchWorker();
    DirWatchWorker(const DirWatchWorker &) = delete;
    DirWatchWorker &operator=(const DirWatchWorker &) = delete;

    // Watches the folder and starts the thread, which first watches the
    // folders already below it.
    bool start(QString *error);
    // Wakes the thread, waits for it to end and drops every watch.
    void stop();

private:
    struct PendingMove
    {
        quint32 cookie = 0;
        QString path;
        bool isDir = false;
    };

    void run();
    void handle(const inotify_event &event, QList<DirChange> *batch);
    void resolvePendingMove(QList<DirChange> *batch);
    bool watchFolder(const QString &relative);
    void watchTree(const QString &relative, QList<DirChange> *found);
    void renameWatched(const QString &from, const QString &to);
    void unwatchTree(const QString &relative);
    void emitChange(DirAction action, const QString &path, bool isDir, QList<DirChange> *batch) const;
    QString absolute(const QString &relative) const;

    QString m_root;
    bool m_watchSubTree;
    quint32 m_filter;
    Deliver m_deliver;
    Report m_report;
    int m_inotify = -1;
    int m_wake = -1;
    std::thread m_thread;
    QHash<int, QString> m_folders; // watch descriptor -> folder relative to the root
    QSet<QString> m_foundByScan;   // entries reported by scanning a new folder
    PendingMove m_pendingMove;
    bool m_limitReported = false;
};
