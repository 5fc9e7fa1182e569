#pragma once

#include <QString>
#include <QtGlobal>

// One change in a watched folder tree. The actions keep the numbers of the
// system's directory-change records.
enum class DirAction : int
{
    Added = 1,
    Removed = 2,
    Modified = 3,
    RenamedOld = 4, // always followed by its RenamedNew
    RenamedNew = 5
};

struct DirChange
{
    DirAction action;
    QString path; // relative to the watched folder, "/" between names
};

// Which changes are reported: the bits of the system's change mask.
namespace DirChangeFilter {
inline constexpr quint32 FileName = 0x1;   // files added, removed, renamed
inline constexpr quint32 DirName = 0x2;    // folders added, removed, renamed
inline constexpr quint32 Attributes = 0x4; // attribute changes: Modified
inline constexpr quint32 Size = 0x8;       // written files: Modified
inline constexpr quint32 LastWrite = 0x10; // written files: Modified
inline constexpr quint32 LastAccess = 0x20;
inline constexpr quint32 Creation = 0x40;
inline constexpr quint32 Security = 0x100; // permission changes: Modified
inline constexpr quint32 Default = FileName | DirName | LastWrite;
} // namespace DirChangeFilter
