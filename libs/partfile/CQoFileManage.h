// Files and folders of the part library: existence tests, copies, moves, deletes, folder
// trees, the program folder, path splitting, entry counts and zip archives.
#pragma once

#include <QString>

class CQoFileManage
{
public:
    CQoFileManage() = default;
    CQoFileManage(const CQoFileManage &) {}
    CQoFileManage &operator=(const CQoFileManage &) { return *this; }
    virtual ~CQoFileManage() = default;

    // A plain file (files carry the archive attribute here, folders do not).
    int QoFileExist(QString path);
    int QoFolderExist(QString path);
    // Overwrites an existing target unless it is read-only; the third argument is not used.
    int QoCopyFile(QString from, QString to, int unused);
    // Fails when the target exists.
    int QoMoveFile(QString from, QString to);
    // A read-only file (no owner write permission) is not deleted.
    int QoDeleteFile(QString path);
    // Creates path and every missing folder above it; 1 when path is a folder afterwards.
    int QoCreateFolder(QString path);
    // 1 when the folder itself was removed.
    int QoDeleteFolder(QString path);
    int QoCopyFolder(QString from, QString to);
    QString QoGetModuleFilePath();
    // The program folder with a trailing separator.
    QString QoGetModuleFolder();
    // folder: drive and folder with trailing separator; name: file name and extension.
    void QoSplitPath(QString path, QString &folder, QString &name);
    QString QoGetFileName(QString path);
    QString GetFolderName(QString path);
    // A count of entries (not a size); an empty extension counts every entry.
    int QoGetFileSize(QString folder, QString extension, int recurse);
    // compress: first is the file or folder to pack, second the zip file; else first is the
    // zip file and second the folder to unpack into. 1 on success, 0 on failure.
    int QoCompressOrExtractFile(int compress, QString first, QString second);
};
