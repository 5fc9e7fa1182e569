/*
 * Writes bytes to disk so that a failure leaves an existing file as it was, and adds a picture
 * file next to pattern projects. Both writing functions end in write, which reports its own
 * errors, so callers get no result to check.
 */
#include "StoredFileWriter.h"

#include "FileRoutines.h"
#include "NeighbourWindows.h"
#include "SilentStop.h"
#include "TSysMgr.h"

#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace StoredFileWriter {

QString metafileOf(const QString &path)
{
    // QFileInfo looks for the suffix in the file name alone, so a dot in a folder name does no
    // harm: "d.x/a.b.prj" becomes "d.x/a.b.emf" and "d.x/a" becomes "d.x/a.emf".
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString stem = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    return stem + u".emf"_s;
}

bool isPatternProject(const QString &name)
{
    return name.endsWith(u".prj"_s, Qt::CaseInsensitive);
}

void write(const QString &path, const QByteArray &bytes, const QDateTime &storedTime)
{
    Neighbours().keepPendingDelete(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        SysMgr().ErrorMSNPop(u"文件写入失败：%1\r\n%2"_s.arg(path, file.errorString()));
        StopSilently();
    }
    // The time is set after commit, when the finished file stands under its final name.
    if (storedTime.isValid())
        SetFileTimes(path, storedTime);
}

void writeWithPicture(const QString &path, const QByteArray &bytes, const QByteArray &picture,
                      const QDateTime &storedTime)
{
    write(path, bytes, storedTime);
    if (isPatternProject(path) && !picture.isEmpty())
        write(metafileOf(path), picture, storedTime);
}

} // namespace StoredFileWriter
