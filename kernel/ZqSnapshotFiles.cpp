#include "ZqSnapshotFiles.h"

#include <QFile>
#include <QFileInfo>

void ZqSnapshotFiles::Written(int n, const QString &path)
{
    // The file system is asked outside the lock, so a caller of Trimmed never waits on a stat
    // or a delete of a large file.
    const qint64 bytes = QFileInfo(path).size();
    std::vector<QString> doomed;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_files[n] = {path, bytes};
        m_trimmed.erase(n);
        qint64 total = 0;
        for (const auto &[index, file] : m_files)
            total += file.bytes;
        const int current = m_current.load();
        for (auto it = m_files.begin(); it != m_files.end() && total > m_cap.load();) {
            if (it->first == n || it->first == current) {
                ++it;
                continue;
            }
            doomed.push_back(it->second.path);
            total -= it->second.bytes;
            m_trimmed.insert(it->first);
            it = m_files.erase(it);
        }
    }
    for (const QString &file : doomed)
        QFile::remove(file);
}
void ZqSnapshotFiles::Removed(int n)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_files.erase(n);
    m_trimmed.erase(n);
}

bool ZqSnapshotFiles::Trimmed(int n) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_trimmed.count(n) != 0;
}

qint64 ZqSnapshotFiles::TotalBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    qint64 total = 0;
    for (const auto &[index, file] : m_files)
        total += file.bytes;
    return total;
}
