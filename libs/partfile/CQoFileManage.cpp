/*
 * Wraps Qt's file classes in calls that mostly answer 1 or 0 and keep no state between them. The
 * folder operations recurse through the same methods that callers use, so a tree delete or copy
 * applies the single-file rules, such as the read-only test, to the files inside. Path splitting
 * is plain text work that never touches the disk, and the module folder is obtained by splitting
 * the module path.
 */
#include "CQoFileManage.h"

#include "ZipPacker.h"
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool isReadOnly(const QFileInfo &info)
{
    // Only the owner's write bit counts: a file that just its group may write is still read-only
    // here.
    return !(info.permissions() & QFileDevice::WriteOwner);
}

// Entries of folder matching pattern, without "." and "..".
// "*.*" matches every name, as on Windows.
QFileInfoList entriesOf(const QString &folder, const QString &pattern)
{
    // Qt's own "*.*" needs a dot in the name and would miss a file called README. QoGetFileSize
    // arrives here with "*.*" when its extension is empty.
    const QString filter = pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern;
    // Hidden and system entries must be listed too: one left behind would make the rmdir in
    // QoDeleteFolder fail.
    return QDir(folder).entryInfoList(QStringList{filter},
                                      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
}

bool isDrive(const QString &path)
{
    // "C:" and "C:\" have two and three characters; "C:\a" has four and is an ordinary path.
    return path.size() >= 2 && path.size() <= 3 && path.at(1) == QLatin1Char(':');
}

int lastSeparator(const QString &path)
{
    // An absent separator gives -1, so the larger value is -1 only when neither kind occurs.
    return qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

} // namespace

int CQoFileManage::QoFileExist(QString path)
{
    return !path.isEmpty() && QFileInfo(path).isFile() ? 1 : 0;
}

int CQoFileManage::QoFolderExist(QString path)
{
    return !path.isEmpty() && QFileInfo(path).isDir() ? 1 : 0;
}

int CQoFileManage::QoCopyFile(QString from, QString to, int)
{
    QFile source(from);
    const QFileInfo target(to);
    if (!QFileInfo(from).isFile() || target.isDir() || (target.exists() && isReadOnly(target)))
        return 0;
    if (!source.open(QIODevice::ReadOnly))
        return 0;
    // The data goes to a temporary file first, so a copy that fails midway leaves an existing
    // target as it was.
    QSaveFile copy(to);
    if (!copy.open(QIODevice::WriteOnly))
        return 0;
    while (!source.atEnd()) {
        // Reads up to 1 MiB at a time: a 2.5 MiB file takes three rounds. An empty source skips
        // the loop and still commits an empty target.
        const QByteArray chunk = source.read(1 << 20);
        // An empty chunk before the end means a read error; without this test the loop could run
        // forever.
        if (chunk.isEmpty() || copy.write(chunk) != chunk.size()) {
            copy.cancelWriting();
            return 0;
        }
    }
    return copy.commit() ? 1 : 0;
}

int CQoFileManage::QoMoveFile(QString from, QString to)
{
    if (from.isEmpty() || to.isEmpty() || !QFileInfo::exists(from) || QFileInfo::exists(to))
        return 0;
    return QDir().rename(from, to) ? 1 : 0;
}

int CQoFileManage::QoDeleteFile(QString path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || isReadOnly(info))
        return 0;
    return QFile::remove(path) ? 1 : 0;
}

int CQoFileManage::QoCreateFolder(QString path)
{
    if (path.size() <= 1)
        return 0;
    // A path is cut at one kind of separator only, "/" whenever it contains one.
    const QChar separator = path.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('\\');
    // With the trailing separator left on, the cut below would give the folder itself as its own
    // parent.
    if (path.endsWith(separator))
        path.chop(1);
    if (path.isEmpty())
        return 0;
    // A drive cannot be created, so the recursion ends here with whether it exists.
    if (isDrive(path))
        return QoFolderExist(path);
    if (QoFolderExist(path))
        return 1;
    const int cut = path.lastIndexOf(separator);
    if (cut < 0)
        return 0;
    // A path right under the root has the root above it, which always exists.
    const QString parent = path.left(cut);
    // Parents come first because mkdir makes a single level. For "/a/b", the call for "/a" finds
    // an empty parent and creates "/a", then "/a/b" follows.
    if (!parent.isEmpty() && !QoCreateFolder(parent))
        return 0;
    return QDir().mkdir(path) && QoFolderExist(path) ? 1 : 0;
}

int CQoFileManage::QoDeleteFolder(QString path)
{
    if (path.isEmpty())
        return 0;
    // Results for the children are not collected: whatever stays behind makes the final rmdir
    // fail. A result of 0 can therefore still mean that part of the contents is gone.
    for (const QFileInfo &entry : entriesOf(path, QStringLiteral("*"))) {
        const QString child = path + QLatin1Char('/') + entry.fileName();
        // isDir follows links, so the link test keeps the delete from entering a linked folder and
        // emptying it outside this tree.
        if (entry.isDir() && !entry.isSymLink())
            QoDeleteFolder(child);
        else if (entry.isSymLink())
            QFile::remove(child);
        else
            QoDeleteFile(child);
    }
    return QDir().rmdir(path) ? 1 : 0;
}

int CQoFileManage::QoCopyFolder(QString from, QString to)
{
    QoCreateFolder(to);
    for (const QFileInfo &entry : entriesOf(from, QStringLiteral("*"))) {
        const QString name = QLatin1Char('/') + entry.fileName();
        // A link to a folder goes to QoCopyFile, which refuses it as no plain file, so a link back
        // to a parent cannot cause endless recursion.
        if (entry.isDir() && !entry.isSymLink())
            QoCopyFolder(from + name, to + name);
        else
            QoCopyFile(from + name, to + name, 0);
    }
    return 1;
}

QString CQoFileManage::QoGetModuleFilePath()
{
    // applicationFilePath needs an application object; before one exists, the running program is
    // found through its /proc link.
    const QString program = QCoreApplication::instance()
                                ? QCoreApplication::applicationFilePath()
                                : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    // Only the file name comes from the lookup above; the folder is the one AppPaths gives.
    return AppPaths::programFolder() + QLatin1Char('/') + QFileInfo(program).fileName();
}

QString CQoFileManage::QoGetModuleFolder()
{
    return GetFolderName(QoGetModuleFilePath());
}

void CQoFileManage::QoSplitPath(QString path, QString &folder, QString &name)
{
    const int cut = lastSeparator(path);
    if (cut >= 0) {
        // The separator stays with the folder, so folder + name gives the path back: "a/b.x"
        // splits into "a/" and "b.x".
        folder = path.left(cut + 1);
        name = path.mid(cut + 1);
    } else if (path.size() >= 2 && path.at(1) == QLatin1Char(':')) {
        // A drive without a separator, as in "C:b.x", splits into "C:" and "b.x".
        folder = path.left(2);
        name = path.mid(2);
    } else {
        folder.clear();
        name = path;
    }
}

QString CQoFileManage::QoGetFileName(QString path)
{
    QString folder, name;
    QoSplitPath(path, folder, name);
    return name;
}

QString CQoFileManage::GetFolderName(QString path)
{
    QString folder, name;
    QoSplitPath(path, folder, name);
    return folder;
}

int CQoFileManage::QoGetFileSize(QString folder, QString extension, int recurse)
{
    if (extension.isEmpty())
        extension = QStringLiteral(".*");
    int count = 0;
    for (const QFileInfo &entry : entriesOf(folder, QLatin1Char('*') + extension)) {
        // With recurse, a folder adds the count of its entries and not itself; without it, a
        // matching folder counts as one entry.
        if (entry.isDir() && recurse)
            count += QoGetFileSize(folder + QLatin1Char('/') + entry.fileName(), extension, recurse);
        else
            ++count;
    }
    return count;
}

int CQoFileManage::QoCompressOrExtractFile(int compress, QString first, QString second)
{
    if (first.isEmpty() || second.isEmpty())
        return 0;
    const bool done = compress ? ZipPacker::Compress(first, second) : ZipPacker::Extract(first, second);
    return done ? 1 : 0;
}
