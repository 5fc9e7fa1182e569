#pragma once

#include <QString>
#include <QStringList>

namespace qelvo::ado {
class Connection;
}

// Writes the stored version of each refused local change back over the local copy and marks
// the changes handled. A change's local path is its cFilePath and cFileName only for a plain
// name in an absolute folder without ".." that lies in a watched root; other changes, changes
// whose stored file is gone and files that cannot be written stay pending.
class LocalFileRollback
{
public:
    struct Pending
    {
        QString mid;
        QString fileMid;
        QString fileName;
        QString filePath;
        QString madeAt;
    };
    struct Result
    {
        int restored = 0;
        QStringList failedPaths;
    };

    LocalFileRollback(qelvo::ado::Connection &connection, QStringList watchedRoots);

    // The user's pending changes refused on this computer (address and name), oldest first.
    QList<Pending> LoadPending(const QString &user, const QString &address, const QString &computer);
    // One pass over the changes; progress gets the number of each restored change.
    Result restore(const QList<Pending> &pending, const std::function<void(int)> &progress = {});

    // The local path of a stored file row, or empty when the folder or name may not be used.
    static QString localPath(const QString &folder, const QString &name, const QStringList &watchedRoots);
    // The picture beside a ".prj" (any case) path: the extension replaced by ".emf"; else empty.
    static QString pictureOf(const QString &path);

private:
    qelvo::ado::Connection &m_connection;
    QStringList m_watchedRoots;
};
