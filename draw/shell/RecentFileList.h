// The recent working folders of the program (newest first, at most four), kept in the
// registry like the framework's recent-file list, and their menu items 44180 to 44189.
#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Registry;

class RecentFileList
{
public:
    static constexpr int Size = 4;
    static constexpr int FirstCommand = 44180;
    static constexpr int LastCommand = 44189;
    static constexpr const char *RegistryKey =
        "Software\\BCGP AppWizard-Generated Applications\\Sketchloom_S\\Recent File List";

    struct MenuItem
    {
        QString text;
        int command;
    };
    // The time a file counts by: its birth time, else its modification time.
    using FileTime = std::function<QDateTime(const QFileInfo &)>;
    static QDateTime BirthOrModificationTime(const QFileInfo &file);

    const QStringList &entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }
    void clear() { m_entries.clear(); }
    // Puts the path first, once.
    void Add(const QString &path);
    void Remove(int index);
    // Removes every entry that does not start with the prefix.
    void Prune(const QString &prefix);
    // "n. path" with command 44180 + index for each entry whose folder exists; a missing
    // folder leaves a gap in the numbering.
    QList<MenuItem> MenuItems() const;

    void ReadList(const Registry &registry);
    void WriteList(Registry &registry) const;

    // The drawing file of a working folder: the file directly inside (no lock, no "file.ini")
    // made latest at or after 2008-08-08 08:08:08; a later file of an equal time wins.
    // Empty when there is none.
    static QString NewestWorkingFile(const QString &folder, const FileTime &timeOf = BirthOrModificationTime);

private:
    QStringList m_entries;
};
