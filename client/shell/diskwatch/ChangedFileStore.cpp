#include "ChangedFileStore.h"

#include "ActionLog.h"
#include "DatabaseErrorStop.h"
#include "FileRegistration.h"
#include "FileRoutines.h"
#include "FileVersionKey.h"
#include "FileWriters.h"
#include "HistoryCopies.h"
#include "KeyText.h"
#include "MessageBoxPresenter.h"
#include "PathText.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "WatchLock.h"
#include "WatchedFileParts.h"
#include "WatchedFolders.h"
#include "platform/ado/Connection.h"
#include "platform/ado/RecordVersions.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/ScopedTransaction.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 EditOthersFilesRight = 0x20;

const QString AuditLockedWarning =
    u"监测到变化的文件已锁定审核，对文件的改动将不能同步更新至数据库\r\n本次操作被视为非法操作，改动的文件将在下次登录Brisk后回滚"_s;
// Numbered texts of the main window.
constexpr int SavedText = 14;
constexpr int ModifiedByText = 17;
constexpr int EditFileText = 21;

bool hasExtension(const QString &file, std::initializer_list<const char *> extensions)
{
    const QString extension = ExtensionOfFile(file);
    for (const char *candidate : extensions) {
        if (extension.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool sameFolder(const QString &a, const QString &b)
{
    return !b.isEmpty() && WithOneTrailingSlash(a).compare(WithOneTrailingSlash(b), Qt::CaseInsensitive) == 0;
}

// The record of a changed file: the newest one on this computer for the file's full path,
// whoever made it; in the editing folder (files of any record put there for editing) the
// newest one of the file's name and extension.
qelvo::ado::Recordset openRecord(const QString &file, bool editingFolder)
{
    const QString name = QFileInfo(file).fileName();
    const QString extension = ExtensionOfFile(file);
    qelvo::ado::Connection &connection = DataModule2().ADOConnection1();
    if (editingFolder)
        return SelectOrStop(
            connection,
            u"SELECT MID, cMaker, cModifyMan, cAuditMan, SerialNo FROM TBX_File WHERE cFileName = ? "
            "AND LOWER(cFileExt) = LOWER(?) ORDER BY SerialNo DESC"_s,
            QVariantList{name, extension});
    return SelectOrStop(
        connection,
        u"SELECT MID, cMaker, cModifyMan, cAuditMan, SerialNo FROM TBX_File WHERE cFileName = ? "
        "AND LOWER(cFileExt) = LOWER(?) AND UPPER(cFilePath) = UPPER(?) AND cComputerName = ? "
        "ORDER BY SerialNo DESC"_s,
        QVariantList{name, extension, FolderOfFile(file), ComputerName()});
}

// One pending OverrideFiles row per file, user, address, computer and folder.
void noteRefusedChange(const QString &mid, const QString &file)
{
    TDataModule2 &data = DataModule2();
    qelvo::ado::Connection &connection = data.ADOConnection1();
    const QVariantList combination = {mid, data.cUserCode, data.LocalIP, ComputerName(), FolderOfFile(file)};
    const QVariant pending =
        connection.scalar(u"SELECT COUNT(*) FROM OverrideFiles WHERE cFileMID = ? AND cMaker = ? AND "
                          u"COALESCE(cIP, '') = COALESCE(?, '') "
                          "AND cComputerName = ? AND cFilePath = ? AND (bHandled IS NULL OR bHandled <> 1)"_s,
                          combination);
    if (!pending.isValid())
        StopOnDatabaseError(connection);
    if (pending.toInt() > 0)
        return;
    ExecuteOrStop(
        connection,
        u"INSERT INTO OverrideFiles (MID, cFileMID, cMaker, tMakeDate, cIP, cComputerName, cFileName, "
        "cFilePath) VALUES (?, ?, ?, %1, ?, ?, ?, ?)"_s.arg(connection.dialect().serverTime()),
        {NewGuidText(), mid, data.cUserCode, data.LocalIP, ComputerName(), QFileInfo(file).fileName(),
         FolderOfFile(file)});
}

void dropRefusedChanges(const QString &mid, const QString &file)
{
    TDataModule2 &data = DataModule2();
    ExecuteOrStop(data.ADOConnection1(),
                  u"DELETE FROM OverrideFiles WHERE cFileMID = ? AND cMaker = ? AND COALESCE(cIP, '') = "
                  u"COALESCE(?, '') AND cComputerName = ? "
                  "AND cFilePath = ? AND (bHandled IS NULL OR bHandled <> 1)"_s,
                  {mid, data.cUserCode, data.LocalIP, ComputerName(), FolderOfFile(file)});
}

QString backupMemo(const QString &modifiedBy)
{
    const QString user = DataModule2().cUserCode;
    const QString now = DataModule2().ADOConnection1().serverTimeText();
    QString memo = SysMgr().Text(143);
    memo.replace(u"%s"_s, QString(modifiedBy).replace(u"%s"_s, user));
    return memo + u"\r\n"_s + QString(SysMgr().Text(142)).replace(u"%s"_s, user) + u"\r\n"_s +
           QString(SysMgr().Text(141)).replace(u"%s"_s, now);
}

// A store that throws: the plain message of the change's path, the file and the reason. The
// handler goes on with the next change; a silent stop has been shown already.
template <typename Store> void showingFailures(const char *text, const QString &file, Store &&store)
{
    try {
        std::forward<Store>(store)();
    } catch (const SilentStop &) {
        throw;
    } catch (const std::exception &failure) {
        DataModule2().boxes().showBox(MessageBoxPresenter::BoxKind::Information,
                                      QLatin1String(text) + file + u"\r\n"_s +
                                          QString::fromLocal8Bit(failure.what()));
    }
}

} // namespace

ChangedFileStore::ChangedFileStore(const QString &programFolder, FileRegistration &registration,
                                   QObject *parent)
    : QObject(parent), m_programFolder(WithOneTrailingSlash(QDir::fromNativeSeparators(programFolder))),
      m_registration(registration)
{
    m_clock.start();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { handleDue(false); });
    connect(&registration, &FileRegistration::fileStored, this, &ChangedFileStore::fileStored);
    connect(&registration, &FileRegistration::tasksChanged, this, &ChangedFileStore::tasksChanged);
}

void ChangedFileStore::FileWatcherChange(TFileOperation operation, const QString &fileName1,
                                         const QString &fileName2)
{
    enqueue(operation, fileName1);
    // Saving through a temporary file renames it onto the watched name: that name changed.
    if (operation == foRenamed && !fileName2.isEmpty() &&
        (PassesFileMasks(WatchedExtensions, fileName2) || isAccessoryFolder(FolderOfFile(fileName2))))
        enqueue(foModified, fileName2);
}

// A path waits once: a later change of it restarts its wait; a new file stays new.
void ChangedFileStore::enqueue(TFileOperation operation, const QString &path)
{
    auto found = m_pending.find(path);
    if (found == m_pending.end()) {
        m_order.append(path);
        found = m_pending.insert(path, Pending{operation, 0, {}});
    } else if (found->operation != foAdded || operation == foRemoved) {
        found->operation = operation;
    }
    found->due = m_clock.elapsed() + settleMs;
    found->stamp = StampOf(path);
    if (!m_timer.isActive())
        m_timer.start(settleMs);
}

void ChangedFileStore::flush()
{
    handleDue(true);
}

void ChangedFileStore::handleDue(bool all)
{
    const qint64 now = m_clock.elapsed();
    const QStringList order = std::exchange(m_order, {});
    qint64 nextDue = -1;
    for (const QString &path : order) {
        auto found = m_pending.find(path);
        if (found == m_pending.end())
            continue;
        const FileStamp stamp = StampOf(path);
        const bool settled = stamp == found->stamp && !(stamp.exists && IsFileOpenForWriting(path));
        if (!all && (found->due > now || !settled)) {
            if (!settled) {
                found->stamp = stamp;
                found->due = now + settleMs;
            }
            m_order.append(path);
            nextDue = nextDue < 0 ? found->due : qMin(nextDue, found->due);
            continue;
        }
        const TFileOperation operation = found->operation;
        m_pending.erase(found);
        handleChange(operation, path);
    }
    if (!m_order.isEmpty())
        m_timer.start(int(qMax<qint64>(1, nextDue - m_clock.elapsed())));
}

bool ChangedFileStore::isAccessoryFolder(const QString &folder) const
{
    return sameFolder(folder, m_programFolder + u"TempLoadedAccessory/"_s);
}

void ChangedFileStore::handleChange(TFileOperation operation, const QString &file)
{
    WatchLockHolder hold(&WatchLock());
    const QString key = FileVersionKey(file);
    if (key.isEmpty())
        return;
    if (file.compare(m_programFolder + u"ErrorLog_Helper.txt"_s, Qt::CaseInsensitive) == 0)
        return;
    if (hasExtension(file, {".ini"}) &&
        (file.compare(m_programFolder + u"softconfig.ini"_s, Qt::CaseInsensitive) == 0 ||
         sameFolder(FolderOfFile(file), m_programFolder + u"Layout/"_s)))
        return;
    RunUserOperation([&] { dispatchChange(operation, file, key); });
}

void ChangedFileStore::dispatchChange(TFileOperation operation, const QString &file, const QString &key)
{
    const QString folder = FolderOfFile(file);
    const bool accessory = isAccessoryFolder(folder);
    const bool editing = sameFolder(folder, EditingDir);
    const bool watched = IsPathWatched(folder);
    const bool output = hasExtension(file, {".out"});
    const bool office = hasExtension(file, {".doc", ".docx"});
    const QString name = QFileInfo(file).fileName();
    const auto store = [this, &file](const char *failureText) {
        showingFailures(failureText, file, [this, &file] { SaveModifiedFile(file); });
    };
    switch (operation) {
    case foAdded:
        if ((sameFolder(folder, OutputDir) && !output) || accessory)
            return;
        if (editing) {
            HandledKeys.insert(file, key);
            return;
        }
        if (HandledKeys.value(file) == key)
            return;
        if (output) {
            HandledKeys.insert(file, key);
            SaveOutputFile(file);
            return;
        }
        if (!watched)
            return;
        HandledKeys.insert(file, key);
        if (office && name.startsWith(u'~'))
            return;
        showingFailures(office ? "Exception in foAdded - 1 when execute UploadFileAfterWatch\r\n"
                               : "Exception in foAdded - 2 when execute UploadFileAfterWatch\r\n",
                        file, [this, &file] {
                            // A program that saves by writing a new file under the old name: the
                            // record follows.
                            if (hasRecord(file))
                                SaveModifiedFile(file);
                            else
                                m_registration.UploadFileAfterWatch(file);
                        });
        return;
    case foRemoved:
        if (accessory || HandledKeys.value(file) == key || (!watched && !editing))
            return;
        if (hasExtension(file, {".xls", ".xlsx", ".psd"}))
            store("Exception in foRemoved when execute SaveModifiedFile\r\n");
        return;
    case foModified:
        if (sameFolder(folder, OutputDir) && !output)
            return;
        if (accessory) {
            SaveAccessoryFile(file);
            return;
        }
        if (output) {
            if (HandledKeys.value(file) == key)
                return;
            HandledKeys.insert(file, key);
            SaveOutputFile(file);
            return;
        }
        if (HandledKeys.value(file) == key || (!watched && !editing))
            return;
        store("Exception in foModified when execute SaveModifiedFile\r\n");
        return;
    case foRenamed:
        if (accessory) {
            SaveAccessoryFile(file);
            return;
        }
        if (HandledKeys.value(file) == key || (!watched && !editing))
            return;
        if (office && !name.startsWith(u"~$"_s))
            store("Exception in foRenamed - 1 when execute SaveModifiedFile\r\n");
        else if (hasExtension(file, {".cdr", ".ai"}))
            store("Exception in foRenamed - 2 when execute SaveModifiedFile\r\n");
        return;
    }
}

bool ChangedFileStore::hasRecord(const QString &file)
{
    return openRecord(file, false).recordCount() > 0;
}

void ChangedFileStore::SaveModifiedFile(const QString &file)
{
    TDataModule2 &data = DataModule2();
    qelvo::ado::Connection &connection = data.ADOConnection1();
    HandledKeys.insert(file, FileVersionKey(file));
    const bool editing = sameFolder(FolderOfFile(file), EditingDir);
    qelvo::ado::Recordset record = openRecord(file, editing);
    if (record.recordCount() == 0) {
        m_registration.UploadFileAfterWatch(file);
        return;
    }
    const QString mid = record.field(u"MID"_s).toText();
    const QString maker = record.field(u"cMaker"_s).toText();
    const QString modifier = record.field(u"cModifyMan"_s).toText();
    if (!record.field(u"cAuditMan"_s).toText().isEmpty()) {
        SysMgr().WarningMSNPop(AuditLockedWarning);
        noteRefusedChange(mid, file);
        return;
    }
    const QString user = data.cUserCode.toUpper();
    if (maker.toUpper() != user && !(data.UserRights & EditOthersFilesRight))
        return;

    QByteArray bytes;
    if (!ReadSettledFile(file, bytes)) {
        // The writer is not done: its next change brings the file back.
        HandledKeys.remove(file);
        return;
    }
    QString sets =
        u"cModifyMan = ?, tModifyDate = %1, tLastAccessTime = ?, SerialNo = COALESCE(SerialNo, 0) + 1, "
        "iFile = ?"_s.arg(connection.dialect().serverTime());
    QVariantList values = {data.cUserCode, LastWriteTime(file), bytes};
    const QString metafile = MetafileBeside(file);
    QByteArray picture;
    if (!metafile.isEmpty() && ReadSettledFile(metafile, picture)) {
        sets += u", iImage = ?"_s;
        values << picture;
        const QByteArray thumbnail = ThumbnailOf(metafile);
        if (!thumbnail.isEmpty()) {
            sets += u", iMinPicture = ?"_s;
            values << thumbnail;
        }
    }
    values << mid;

    ScopedTransaction transaction(connection, ScopedTransaction::Read, StopOnDatabaseError);
    dropRefusedChanges(mid, file);
    if (maker.toUpper() != user && modifier.toUpper() != user)
        BackupFileRow(mid, backupMemo(WindowTexts.value(ModifiedByText)), u"Modify"_s);
    ExecuteOrStop(connection, u"UPDATE TBX_File SET %1 WHERE MID = ?"_s.arg(sets), values);
    // The drawing program, if it has the record open, then refuses to save over this file.
    if (!qelvo::ado::RecordVersions::RaiseAny(connection, u"TBX_File"_s, mid, data.cUserCode))
        StopOnDatabaseError(connection);
    WriteActionLog(file, u"4"_s, WindowTexts.value(EditFileText), true, mid, maker);
    transaction.commit();
    emit fileStored(file, mid);
    SysMgr().ShowMSNPop(0, -1, WindowTexts.value(SavedText), 1);
    emit tasksChanged();
}

QStringList ChangedFileStore::unstoredEditingCopies() const
{
    QStringList unstored;
    if (EditingDir.isEmpty())
        return unstored;
    qelvo::ado::Connection &connection = DataModule2().ADOConnection1();
    const QDir folder(EditingDir);
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString file = folder.filePath(name);
        const std::unique_ptr<QSqlQuery> stored = connection.select(
            u"SELECT iFile FROM TBX_File WHERE cFileName = ? AND LOWER(cFileExt) = LOWER(?) "
            "ORDER BY SerialNo DESC"_s,
            QVariantList{name, ExtensionOfFile(file)});
        // Unknown (or unreadable) records keep the copy rather than lose the work.
        if (!stored)
            unstored << file;
        else if (stored->next() && stored->value(0).toByteArray() != ReadFileBytes(file))
            unstored << file;
    }
    return unstored;
}

// Attachments are written into the attachment folder as name『key』.ext.
void ChangedFileStore::SaveAccessoryFile(const QString &file)
{
    TDataModule2 &data = DataModule2();
    const QString extension = ExtensionOfFile(file);
    const QString base = QFileInfo(file).fileName().chopped(extension.size());
    const qsizetype open = base.indexOf(u"『"_s);
    const qsizetype close = base.indexOf(u"』"_s);
    if (open < 0 || close < open)
        return;
    const QString rowKey = base.mid(open + 1, close - open - 1);
    const QString storedName = base.left(open) + extension;
    qelvo::ado::Connection &pictures = data.ADOConnection2();
    const QVariant found = pictures.scalar(
        u"SELECT COUNT(*) FROM JqFileStorage WHERE MID = ? AND FileName = ? AND FileType = ?"_s,
        QVariantList{rowKey, storedName, extension});
    if (!found.isValid())
        StopOnDatabaseError(pictures);
    QByteArray bytes;
    if (found.toInt() == 0 || !ReadSettledFile(file, bytes))
        return;
    QString sets = u"FileSize = ?, Files = ?"_s;
    QVariantList values = {SizeInKilobytes(bytes.size()), bytes};
    if (pictures.tableInfo(u"JqFileStorage"_s).hasColumn(u"cModifyMan"_s)) {
        sets += u", cModifyMan = ?, tModifyDate = %1"_s.arg(pictures.dialect().serverTime());
        values << data.cUserCode;
    }
    values << rowKey;
    ExecuteOrStop(pictures, u"UPDATE JqFileStorage SET %1 WHERE MID = ?"_s.arg(sets), values);
    emit attachmentsChanged();
}

void ChangedFileStore::SaveOutputFile(const QString &file)
{
    TDataModule2 &data = DataModule2();
    const QString name = QFileInfo(file).fileName();
    QString patternName = name.toLower();
    patternName.replace(u".out"_s, u".prj"_s);
    qelvo::ado::Connection &main = data.ADOConnection1();
    qelvo::ado::Recordset record = SelectOrStop(
        main,
        u"SELECT MID FROM TBX_File WHERE LOWER(cFileName) = ? AND cFileExt = '.prj' AND cType = 'Outer'"_s,
        QVariantList{patternName});
    if (record.recordCount() == 0)
        return;
    const QString mid = record.field(u"MID"_s).toText();
    QByteArray bytes;
    if (!ReadSettledFile(file, bytes))
        return;
    // The mark and the attachment together: the main transaction commits after the picture one.
    qelvo::ado::Connection &pictures = data.ADOConnection2();
    ScopedTransaction marking(main, ScopedTransaction::Read, StopOnDatabaseError);
    ExecuteOrStop(main, u"UPDATE TBX_File SET bPrinted = 1 WHERE MID = ?"_s, {mid});
    ScopedTransaction attaching(pictures, ScopedTransaction::Read, StopOnDatabaseError);
    ExecuteOrStop(pictures,
                  u"DELETE FROM JqFileStorage WHERE FileName = ? AND FileType = '.out' AND LID = ?"_s,
                  {name, mid});
    ExecuteOrStop(
        pictures,
        u"INSERT INTO JqFileStorage (MID, LID, FileName, FileType, FileSize, FileUser, FileDate, Files) "
        "VALUES (?, ?, ?, '.out', ?, ?, %1, ?)"_s.arg(pictures.dialect().serverTime()),
        {NewGuidText(), mid, name, SizeInKilobytes(bytes.size()), data.cUserCode, bytes});
    attaching.commit();
    marking.commit();
    emit browserRefresh();
}
