#pragma once

#include <QString>

// Keeps a folder on the service object's list of folders the disk watchers ignore while the
// scope lives, so files written there are not stored back; the folder leaves the list on every
// way out of the scope, a stop or an exception too.
class ExcludedFolderScope
{
public:
    explicit ExcludedFolderScope(const QString &folder);
    ~ExcludedFolderScope();
    ExcludedFolderScope(const ExcludedFolderScope &) = delete;
    ExcludedFolderScope &operator=(const ExcludedFolderScope &) = delete;

    QString folder() const { return m_folder; }

private:
    QString m_folder;
};
