#pragma once

#include <QString>

// One line of UpdateList.dat: six fields separated by ';'. Columns 4 and 5 carry the
// file's byte size and "sha256:" followed by its 64-digit checksum.
struct TUpdateListItem
{
    QString ulColumn1;   // at most 10 characters
    QString ulFileName;  // 50
    QString ulSizeText;  // 20: size in kilobytes rounded up, then "KB"
    QString ulColumn4;   // 20
    QString ulColumn5;   // 255
    QString ulSubFolder; // 50: relative folder ending in a backslash, or empty
};

// Five fields, each the text before the next ';' trimmed; the sixth the rest, trimmed.
// Without a ';' left a field is empty and the rest stays for the sixth. Fields are cut
// to their maximum.
TUpdateListItem ParseUpdateListLine(const QString &line);

// The size text of a file of that many bytes: kilobytes rounded up, then "KB".
QString UpdateSizeText(qint64 bytes);
