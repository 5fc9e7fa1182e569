#include "LocalFileRollback.h"

#include "DatabaseErrorStop.h"
#include "LocalEditTarget.h"
#include "StoredFileWriter.h"
#include "platform/PlainFileName.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Parameters.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

bool replaceWith(const QString &path, const QByteArray &bytes)
{
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

LocalFileRollback::LocalFileRollback(qelvo::ado::Connection &connection, QStringList watchedRoots)
    : m_connection(connection), m_watchedRoots(std::move(watchedRoots))
{
}

QString LocalFileRollback::localPath(const QString &folder, const QString &name,
                                     const QStringList &watchedRoots)
{
    if (!IsPlainFileName(name) || !LocalEditTarget::isWatchedFolder(folder, watchedRoots))
        return {};
    return folder.endsWith(u'/') || folder.endsWith(u'\\') ? folder + name : folder + u'/' + name;
}

QString LocalFileRollback::pictureOf(const QString &path)
{
    return StoredFileWriter::isPatternProject(path) ? StoredFileWriter::metafileOf(path) : QString();
}

QList<LocalFileRollback::Pending> LocalFileRollback::LoadPending(const QString &user, const QString &address,
                                                                 const QString &computer)
{
    qelvo::ado::Recordset rows = SelectOrStop(
        m_connection,
        u"SELECT MID, cFileMID, cFileName, cFilePath, tMakeDate FROM OverrideFiles WHERE cMaker = ? AND "
        u"cIP = ? AND cComputerName = ? AND COALESCE(bHandled, 0) <> 1 ORDER BY tMakeDate, MID"_s,
        QVariantList{user, address, computer});
    QList<Pending> pending;
    for (rows.moveFirst(); !rows.isEof(); rows.moveNext())
        pending.append({rows.field(u"MID"_s).toText(), rows.field(u"cFileMID"_s).toText(),
                        rows.field(u"cFileName"_s).toText(), rows.field(u"cFilePath"_s).toText(),
                        rows.field(u"tMakeDate"_s).toDateTime().toString(u"yyyy-MM-dd hh:mm:ss"_s)});
    return pending;
}

LocalFileRollback::Result LocalFileRollback::restore(const QList<Pending> &pending,
                                                     const std::function<void(int)> &progress)
{
    Result result;
    QStringList handled;
    int number = 0;
    for (const Pending &change : pending) {
        ++number;
        const QString path = localPath(change.filePath, change.fileName, m_watchedRoots);
        if (path.isEmpty())
            continue;
        const qelvo::ado::Recordset stored =
            SelectOrStop(m_connection, u"SELECT MID, iFile, iImage FROM TBX_File WHERE MID = ?"_s,
                         QVariantList{change.fileMid});
        if (stored.recordCount() == 0)
            continue;
        const QString picture = pictureOf(path);
        bool written = replaceWith(path, stored.field(u"iFile"_s).toBytes());
        if (written && !picture.isEmpty())
            written = replaceWith(picture, stored.field(u"iImage"_s).toBytes());
        if (!written) {
            result.failedPaths << path;
            continue;
        }
        handled << change.mid;
        if (progress)
            progress(number);
    }
    if (handled.isEmpty())
        return result;
    QVariantList values;
    for (const QString &mid : std::as_const(handled))
        values << mid;
    ExecuteOrStop(m_connection,
                  u"UPDATE OverrideFiles SET bHandled = 1, tHandleTime = %1 WHERE MID IN (%2)"_s.arg(
                      m_connection.dialect().serverTime(), qelvo::ado::Placeholders(values.size())),
                  values);
    result.restored = int(handled.size());
    return result;
}
