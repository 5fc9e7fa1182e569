/*
 * Fetches the given rows one key at a time: a first query reads only name and time, and a second
 * one, with the file and picture bytes, runs only when the local file does not already carry the
 * stored time. One DownloadNames object serves the whole call, so files and pictures share a
 * single pool of used names. Handled keys go into the caller's lists as the loop runs.
 */
#include "PatternFileDownload.h"

#include "DatabaseErrorStop.h"
#include "DownloadNames.h"
#include "ExcludedFolderScope.h"
#include "FileRoutines.h"
#include "LocalTimeText.h"
#include "StoredFileWriter.h"
#include "platform/PlainFileName.h"
#include "platform/ado/Connection.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

void DownloadedKeyLists::clearLast() const
{
    if (lastDownload)
        lastDownload->clear();
}

void DownloadedKeyLists::add(const QString &key) const
{
    if (lastDownload)
        lastDownload->append(key);
    // A key handled twice stays a single entry here, while lastDownload takes it each time.
    if (sinceStart && !sinceStart->contains(key))
        sinceStart->append(key);
}

PatternFileDownload::PatternFileDownload(qelvo::ado::Connection &connection, const QString &folder,
                                         DownloadedKeyLists lists)
    : m_connection(connection), m_folder(folder), m_lists(lists)
{
}

QString PatternFileDownload::storedTimeText(const QDateTime &time)
{
    if (!time.isValid())
        return {};
    DateTimeSeparators separators = DateTimeSeparators::ofSystem();
    // Only the time separator is fixed; the text is compared as a string with GetFileTimeText, so
    // both must be formatted alike.
    separators.time = u':';
    return FormatDateTimeText(time, separators, false);
}

PatternFileDownload::Result PatternFileDownload::download(const QStringList &keys, const Progress &progress)
{
    const ExcludedFolderScope excluded(m_folder);
    m_lists.clearLast();
    DownloadNames names(m_folder);
    Result result;
    int number = 0;
    for (const QString &key : keys) {
        ++number;
        // Pending window events run here, so other slots may execute between two files.
        QCoreApplication::processEvents();
        const qelvo::ado::Recordset row = SelectOrStop(
            m_connection, u"SELECT MID, cFileName, tLastAccessTime FROM TBX_File WHERE MID = ?"_s,
            QVariantList{key});
        if (row.recordCount() == 0)
            continue;
        const QString name = row.field(u"cFileName"_s).toText();
        if (!IsPlainFileName(name)) {
            result.refusedNames << name;
            continue;
        }
        // Claimed before the time check, so an unchanged file also occupies its name and a later
        // row of the same name gets another.
        const QString target = m_folder + names.claim(name);
        const QDateTime storedTime = row.field(u"tLastAccessTime"_s).toDateTime();
        const QString storedText = storedTimeText(storedTime);
        // Without a stored time nothing can be compared, so such a file is fetched every time.
        if (!storedText.isEmpty() && GetFileTimeText(target, FileTimeKind::LastWrite) == storedText) {
            ++result.counted;
            m_lists.add(key);
            continue;
        }
        if (progress)
            progress(number, name);
        const qelvo::ado::Recordset stored = SelectOrStop(
            m_connection, u"SELECT MID, iFile, iImage FROM TBX_File WHERE MID = ?"_s, QVariantList{key});
        const QByteArray bytes = stored.field(u"iFile"_s).toBytes();
        if (stored.recordCount() == 0 || bytes.isEmpty())
            continue;
        ++result.counted;
        m_lists.add(key);
        StoredFileWriter::write(target, bytes, storedTime);
        const QByteArray picture = stored.field(u"iImage"_s).toBytes();
        if (StoredFileWriter::isPatternProject(target) && !picture.isEmpty()) {
            // Built from the claimed target, so the picture follows a renamed file; it is claimed
            // in turn because another row may hold that name.
            const QString pictureName = QFileInfo(StoredFileWriter::metafileOf(target)).fileName();
            StoredFileWriter::write(m_folder + names.claim(pictureName), picture, storedTime);
        }
    }
    result.renamed = names.renamed();
    return result;
}
