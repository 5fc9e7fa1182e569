#pragma once

#include <QStringList>

#include <functional>

// One drop of local files and folders walked for upload: plain files in drop order, each
// folder's sub-folders (links not followed) before the folder itself, and in each folder
// the files of every enabled extension in list order. Files another program holds are
// found but not handed on; only the first two files handed on may get a thumbnail.
struct DroppedFileWalk
{
    // Stores a file: the row's key (empty when not stored); registered tells a new row.
    using Upload = std::function<QString(const QString &file, bool makeThumbnail, bool &registered)>;

    QStringList keys;           // the stored rows, without repeats
    QStringList paths;          // the file of each key
    QStringList registeredKeys; // the keys of the rows this drop registered
    int found = 0;
    int processed = 0;

    static DroppedFileWalk Walk(const QStringList &dropped, const QStringList &extensions,
                                const Upload &upload,
                                const std::function<bool(const QString &path)> &isLocked);

private:
    void upload(const QString &file, const Upload &upload);
};
