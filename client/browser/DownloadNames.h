#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The names one download writes into a folder (a path ending with a separator): a file keeps
// its name unless the same download already wrote a file of that name, then it becomes
// "stem (n).ext" with the lowest n that neither the download nor the folder holds, and the
// renaming is listed as "name → new name".
class DownloadNames
{
public:
    explicit DownloadNames(const QString &folder) : m_folder(folder) {}

    QString claim(const QString &name);
    void clear();
    const QStringList &renamed() const { return m_renamed; }

private:
    QString m_folder;
    // The names this download used, in lower case.
    QSet<QString> m_used;
    QStringList m_renamed;
};
