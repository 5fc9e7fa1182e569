#pragma once

#include <QString>
#include <QStringList>

// Deletion of local source files after their upload, when the installation asks for it
// (global switch b15), with the files that could not be deleted yet: tried again later.
// A file is not deleted while some process has it open for writing.
class SourceDeletion
{
public:
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }

    void DeleteSourcesAfterUpload(const QStringList &files);
    void DeleteSourceAfterUpload(const QString &path);
    // Deletes each pending file that exists and can be deleted now (last first).
    void RetryPendingDeletes();
    // Adds the path to the pending deletions unless it is there.
    void addPendingDelete(const QString &path);
    void keepPendingDelete(const QString &path) { m_pending.removeAll(path); }
    QStringList PendingDeletes() const { return m_pending; }

private:
    bool m_enabled = false;
    QStringList m_pending;
};

// Deletes the file unless a process writes to it; true when it is gone.
bool DeleteUnlessOpen(const QString &path);
