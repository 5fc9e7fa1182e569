#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace qelvo::ado {
class Connection;
}

// The main window's lists that a download fills: the keys handled by the last download
// (emptied when one starts) and every key downloaded since the client started.
struct DownloadedKeyLists
{
    QStringList *lastDownload = nullptr;
    QStringList *sinceStart = nullptr;

    void clearLast() const;
    void add(const QString &key) const;
};

// Writes the marked stored pattern files into the work folder (a folder path ending with a
// separator) while the folder stands on the disk watchers' exclusion list. A local file that
// already carries the stored time (at the two-second steps of a file's time) is counted
// without being written; a row without stored bytes is skipped and not counted; a row whose
// name is not a plain file name is skipped and listed.
class PatternFileDownload
{
public:
    struct Result
    {
        int counted = 0;
        QStringList refusedNames;
        // "name → new name" for each file or picture that met a name the same download had
        // already used and was written under a name of its own.
        QStringList renamed;
    };
    // Before each written file: the number of the file among the marked ones and its name.
    using Progress = std::function<void(int number, const QString &name)>;

    PatternFileDownload(qelvo::ado::Connection &connection, const QString &folder, DownloadedKeyLists lists);

    Result download(const QStringList &keys, const Progress &progress = {});

    // The stored time as the file-time text compares it; empty for a missing time.
    static QString storedTimeText(const QDateTime &time);

private:
    qelvo::ado::Connection &m_connection;
    QString m_folder;
    DownloadedKeyLists m_lists;
};
