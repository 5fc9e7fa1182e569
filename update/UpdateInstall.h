#pragma once

#include "TUpdateListItem.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

// Downloaded files wait in Update/Staging/ until the new list vouches for them: a byte size in
// column 4 and "sha256:" with the checksum in column 5 are checked where the list gives them,
// and required of every file when checksums are required. Installing moves every
// target to Update/Backup/ and renames the staged file into place; a failure puts the
// backups back (a backup that cannot be put back stays in Update/Backup/). A replaced file's mode is kept; a
// new one gets 0600 when it is a settings file (".ini"), 0755 when it starts with an ELF
// header or "#!", else 0644.
class UpdateInstall
{
public:
    UpdateInstall(const QString &programFolder, const QString &ownFileName);

    QString listPath() const;
    QString stagedListPath() const;

    // Empties the staging folder.
    bool begin(QString *error);
    // The staging path of a file going to the relative path (its folder is made).
    QString stage(const QString &relative, QString *error);
    void setFileTime(const QString &relative, const QDateTime &time);

    bool verify(const QList<TUpdateListItem> &newList, bool requireChecksums, QString *error) const;
    // Installs the staged files and the staged list, then empties staging and backups.
    bool install(QString *error);
    void discard();

private:
    struct Installed
    {
        QString target;
        QString backup; // empty when nothing was replaced
    };

    QString updateFolder(const QString &name) const;
    bool installOne(const QString &relative, const QString &staged, QList<Installed> &done, QString *error);
    static void rollBack(const QList<Installed> &done);

    QString m_programFolder;
    QString m_ownFileName;
    QMap<QString, QString> m_staged; // relative path -> staging path
};
