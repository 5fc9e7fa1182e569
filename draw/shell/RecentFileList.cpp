#include "RecentFileList.h"

#include "platform/Registry.h"

#include <QDir>

namespace {

QString ValueName(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

QDateTime RecentFileList::BirthOrModificationTime(const QFileInfo &file)
{
    const QDateTime birth = file.birthTime();
    return birth.isValid() ? birth : file.lastModified();
}

void RecentFileList::Add(const QString &path)
{
    m_entries.removeAll(path);
    m_entries.prepend(path);
    while (m_entries.size() > Size)
        m_entries.removeLast();
}

void RecentFileList::Remove(int index)
{
    if (index >= 0 && index < m_entries.size())
        m_entries.removeAt(index);
}

void RecentFileList::Prune(const QString &prefix)
{
    m_entries.removeIf([&prefix](const QString &entry) { return !entry.startsWith(prefix); });
}

QList<RecentFileList::MenuItem> RecentFileList::MenuItems() const
{
    QList<MenuItem> items;
    for (int index = 0; index < m_entries.size(); ++index) {
        if (QFileInfo(m_entries[index]).isDir())
            items.append(
                {QStringLiteral("%1. %2").arg(index + 1).arg(m_entries[index]), FirstCommand + index});
    }
    return items;
}

void RecentFileList::ReadList(const Registry &registry)
{
    m_entries.clear();
    for (int index = 0; index < Size; ++index) {
        const QString entry =
            registry.readString(QLatin1String(RegistryKey), ValueName(index)).value_or(QString());
        if (!entry.isEmpty() && !m_entries.contains(entry))
            m_entries.append(entry);
    }
}

void RecentFileList::WriteList(Registry &registry) const
{
    for (int index = 0; index < Size; ++index) {
        if (index < m_entries.size())
            registry.writeString(QLatin1String(RegistryKey), ValueName(index), m_entries[index]);
        else
            registry.deleteValue(QLatin1String(RegistryKey), ValueName(index));
    }
}

QString RecentFileList::NewestWorkingFile(const QString &folder, const FileTime &timeOf)
{
    QDateTime latest(QDate(2008, 8, 8), QTime(8, 8, 8));
    QString found;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &file : files) {
        if (file.fileName().compare(QLatin1String("file.ini"), Qt::CaseInsensitive) == 0)
            continue;
        const QDateTime time = timeOf(file);
        if (time >= latest) {
            latest = time;
            found = file.fileName();
        }
    }
    return found;
}
