#pragma once

#include <QString>

// Keeps a folder on the service object's list of folders the disk watchers ignore while the
// scope lives, so files written there are not stored back. The watchers act on a change only
// once it has settled, so the folder stays excluded a little beyond the scope's end, on every
// way out of it, a stop or an exception too. A folder the user excluded stays excluded.
class ExcludedFolderScope
{
public:
    // Longer than the watchers wait for a change to settle.
    static constexpr int SettleMarginMs = 2000;

    explicit ExcludedFolderScope(const QString &folder);
    ~ExcludedFolderScope();
    ExcludedFolderScope(const ExcludedFolderScope &) = delete;
    ExcludedFolderScope &operator=(const ExcludedFolderScope &) = delete;

    QString folder() const { return m_folder; }

private:
    QString m_folder;
};
