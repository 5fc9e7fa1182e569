// The snapshot files of one working folder that are on disk, with their sizes, kept within a
// byte cap: after each write the oldest files go first until the total fits, except the file
// just written and the one of the current index. The writer thread records and trims; the
// user-interface thread asks which files the cap took, so it can write a held step again. The
// writer deletes the files the cap took after it lets go of the lock; a step written again is
// queued behind that delete on the same writer, so it never loses its new file.
#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <vector>

class ZqSnapshotFiles
{
public:
    static constexpr qint64 kDefaultCap = qint64(64) << 20;

    // Records snapshot n written at path, then deletes the oldest other files (never n nor the
    // current one) while the total passes the cap.
    void Written(int n, const QString &path);
    // Snapshot n's file was deleted by the history itself.
    void Removed(int n);
    // Whether the cap took snapshot n's file (and nothing wrote it since).
    bool Trimmed(int n) const;
    void SetCurrent(int n) { m_current.store(n); }
    bool IsCurrent(int n) const { return m_current.load() == n; }
    void SetCap(qint64 bytes) { m_cap.store(bytes); }
    qint64 TotalBytes() const;

private:
    struct File
    {
        QString path;
        qint64 bytes;
    };
    mutable std::mutex m_mutex;
    std::map<int, File> m_files;
    std::set<int> m_trimmed;
    std::atomic<int> m_current{0};
    std::atomic<qint64> m_cap{kDefaultCap};
};
