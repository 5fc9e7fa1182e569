#include "ZqSnapshotFiles.h"

#include <QFile>
#include <QFileInfo>

void ZqSnapshotFiles::Written(int n, const QString &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_files[n] = {path, QFileInfo(path).size()};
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
        QFile::remove(it->second.path);
        total -= it->second.bytes;
        m_trimmed.insert(it->first);
        it = m_files.erase(it);
    }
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
