/*
 * Cuts a path text at its last separator by text work alone; the disk is not consulted.
 */
#include "FileNameParts.h"

#include <algorithm>

namespace {

qsizetype lastSeparator(const QString &path)
{
    // A colon at index 1 counts as a separator, so "c:file.qod" splits after "c:". With none the
    // result is -1, and the callers' +1 turns that into an empty folder and a name that starts at
    // 0.
    return std::max({path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')),
                     path.size() >= 2 && path.at(1) == QLatin1Char(':') ? qsizetype(1) : qsizetype(-1)});
}

} // namespace

FileNameParts splitFileName(const QString &path)
{
    FileNameParts parts;
    const qsizetype separator = lastSeparator(path);
    parts.folder = path.left(separator + 1);
    const QString name = path.mid(separator + 1);
    // Searched in the name only, so a dot in a folder is no extension; "z.tar.gz" splits into
    // "z.tar" and ".gz".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        parts.baseName = name;
    } else {
        parts.baseName = name.left(dot);
        parts.extension = name.mid(dot);
    }
    return parts;
}

QString outsideFileName(const QString &name)
{
    const QString file = name.mid(lastSeparator(name) + 1);
    if (file == QLatin1String(".") || file == QLatin1String(".."))
        return QString();
    return file;
}
