/*
 * Sorts dropped paths into folders and plain files and hands the unlocked candidates to a
 * caller-supplied store callback. Walk runs the loop and counts found, while upload makes the
 * store call, counts processed and records the result in the walk that is returned.
 */
#include "DroppedFileWalk.h"

#include "FileLists.h"

#include <QFileInfo>

void DroppedFileWalk::upload(const QString &file, const Upload &store)
{
    bool registered = false;
    // The counter is read before it is raised, so counts 0 and 1 ask for a thumbnail and 2 does
    // not; failed stores count too.
    const QString key = store(file, processed <= 1, registered);
    ++processed;
    // Leaving before both appends keeps keys and paths matched index by index.
    if (key.isEmpty() || keys.contains(key))
        return;
    keys << key;
    paths << file;
    if (registered)
        registeredKeys << key;
}

DroppedFileWalk DroppedFileWalk::Walk(const QStringList &dropped, const QStringList &extensions,
                                      const Upload &upload,
                                      const std::function<bool(const QString &path)> &isLocked)
{
    DroppedFileWalk walk;
    for (const QString &path : dropped) {
        const QFileInfo entry(path);
        if (entry.isDir()) {
            QStringList folders;
            ListSubFolders(path, folders);
            folders << path;
            for (const QString &folder : std::as_const(folders))
                for (const QString &extension : extensions)
                    for (const QString &file : ListFilesByExt(folder, extension)) {
                        if (!QFileInfo(file).isFile())
                            continue;
                        ++walk.found;
                        if (!isLocked(file))
                            walk.upload(file, upload);
                    }
        } else if (entry.isFile()) {
            ++walk.found;
            // The suffix comes without its dot, so A.DXF is looked up as .DXF and matches .dxf.
            const QString extension = u'.' + entry.suffix();
            const bool enabled =
                !entry.suffix().isEmpty() && extensions.contains(extension, Qt::CaseInsensitive);
            if (enabled && !isLocked(path))
                walk.upload(path, upload);
        }
    }
    return walk;
}
