#include "FileRegistration.h"

#include "ActionLog.h"
#include "DatabaseErrorStop.h"
#include "FilePathExtRows.h"
#include "KeyText.h"
#include "PathText.h"
#include "RecordStampSave.h"
#include "SettledFile.h"
#include "SourceDeletion.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "UserAccountStore.h"
#include "WatchedFileParts.h"
#include "platform/ado/Connection.h"
#include "platform/ado/RecordVersions.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/ScopedTransaction.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Numbered texts of the main window.
constexpr int NewFileText = 3;
constexpr int FileRegistrationSavedText = 14;
constexpr int UploadedOverText = 20;

QVariant nullWhenEmpty(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

QByteArray readFile(const QString &path)
{
    QByteArray bytes;
    ReadSettledFile(path, bytes);
    return bytes;
}

// The columns every new record gets, with the record's own values appended.
struct NewRecord
{
    QStringList columns;
    QVariantList values;
    void set(const QString &column, const QVariant &value)
    {
        columns << column;
        values << value;
    }
    void insert(qelvo::ado::Connection &connection) const
    {
        QStringList marks;
        for (const QString &column : columns)
            marks << (column == u"tMakeDate"_s || column == u"tModifyDate"_s
                          ? connection.dialect().serverTime()
                          : u"?"_s);
        QVariantList bound;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (columns[i] != u"tMakeDate"_s && columns[i] != u"tModifyDate"_s)
                bound << values[i];
        }
        ExecuteOrStop(
            connection,
            u"INSERT INTO TBX_File (%1) VALUES (%2)"_s.arg(columns.join(u", "_s), marks.join(u", "_s)),
            bound);
    }
};

NewRecord fixedValues(const QString &mid, const QString &extension, FilePathExtRows &types)
{
    TDataModule2 &data = DataModule2();
    NewRecord record;
    record.set(u"MID"_s, mid);
    record.set(u"cBranchCode"_s, QString::fromLatin1(UserAccountStore::DefaultBranchCode));
    record.set(u"SerialNo"_s, 1);
    record.set(u"cPaperState"_s, u"1"_s);
    record.set(u"cSort"_s, u"基本版"_s);
    if (types.IsPatternExt(extension))
        record.set(u"cConfirmState"_s, u"0"_s);
    record.set(u"cMaker"_s, data.cUserCode);
    record.set(u"cModifyMan"_s, data.cUserCode);
    record.set(u"tMakeDate"_s, {});
    record.set(u"tModifyDate"_s, {});
    record.set(u"cType"_s, types.FileKindOfExt(extension));
    record.set(u"cFileType_"_s, types.GetFileTypeValue(extension));
    record.set(u"cComputerName"_s, ComputerName());
    record.set(u"cIP"_s, data.LocalIP);
    return record;
}

// iFile, and for a ".prj" with its picture beside it iImage and (when asked) the thumbnail.
void addFileBytes(NewRecord &record, const QString &file, bool makeThumbnail)
{
    record.set(u"iFile"_s, readFile(file));
    const QString metafile = MetafileBeside(file);
    if (metafile.isEmpty())
        return;
    record.set(u"iImage"_s, readFile(metafile));
    if (makeThumbnail) {
        const QByteArray thumbnail = ThumbnailOf(metafile);
        if (!thumbnail.isEmpty())
            record.set(u"iMinPicture"_s, thumbnail);
    }
}

} // namespace

FileRegistration::FileRegistration(SourceDeletion &deletion, QObject *parent)
    : QObject(parent), m_deletion(deletion), m_dialog([](NewFileValues &) { return false; })
{
}

void FileRegistration::UploadFileAfterWatch(const QString &file)
{
    SysMgr().ShowMSNPop(0, -1, WindowTexts.value(NewFileText), 1);
    NewFileValues values;
    values.filePath = file;
    values.extension = ExtensionOfFile(file);
    values.name = QFileInfo(file).fileName();
    if (!values.extension.isEmpty())
        values.name.remove(values.extension);
    values.sheetNo = m_workItem.sheetNo;
    values.styleNo = m_workItem.styleNo;
    values.styleType = m_workItem.styleType;
    values.styleSeries = m_workItem.styleSeries;
    values.folderLabel = ShortenPathText(FolderOfFile(file), 30);
    values.metafile = MetafileBeside(file);
    if (m_dialog(values))
        writeRegisteredFile(values, file);
    emit tasksChanged();
}

void FileRegistration::writeRegisteredFile(const NewFileValues &values, const QString &file)
{
    TDataModule2 &data = DataModule2();
    qelvo::ado::Connection &connection = data.ADOConnection1();
    FilePathExtRows types(connection, SysMgr());
    const QString extension = QString(values.extension).remove(u' ');
    const QString folder = FolderOfFile(file);
    const QString recordName = values.name + extension;

    QString sheetKey, sheetNo, styleNo = values.styleNo;
    if (values.sheetEnabled && !values.sheetNo.isEmpty()) {
        qelvo::ado::Recordset sheet = SelectOrStop(
            connection, u"SELECT MID, cTempleteNo, cCompStyleNo FROM JqTemplete WHERE cTempleteNo = ?"_s,
            QVariantList{values.sheetNo});
        sheetKey = sheet.field(u"MID"_s).toText();
        sheetNo = sheet.field(u"cTempleteNo"_s).toText();
        styleNo = sheet.field(u"cCompStyleNo"_s).toText();
    }

    ScopedTransaction transaction(connection, ScopedTransaction::Read, StopOnDatabaseError);
    // Pattern files given up to the new marker record, deleted once it is committed.
    QStringList deletes;
    const QString mid = NewGuidText();
    NewRecord record = fixedValues(mid, extension, types);
    record.set(u"LID"_s, nullWhenEmpty(sheetKey));
    record.set(u"cTempletNo"_s, nullWhenEmpty(sheetNo));
    record.set(u"cStyleCode"_s, nullWhenEmpty({}));
    record.set(u"cStyleNo"_s, nullWhenEmpty(styleNo));
    record.set(u"cStyleA"_s, nullWhenEmpty(values.styleType));
    record.set(u"cStyleB"_s, nullWhenEmpty(values.styleSeries));
    record.set(u"cStyleTypeMID"_s, nullWhenEmpty(values.styleTypeKey));
    record.set(u"cDescription"_s, values.description);
    record.set(u"cBasicSize"_s, values.basicSize);
    record.set(u"cFileName"_s, recordName);
    record.set(u"cFilePath"_s, folder);
    record.set(u"cFileExt"_s, extension.toLower());
    record.set(u"cUnit"_s, values.unit);
    record.set(u"tLastAccessTime"_s, LastWriteTime(file));
    addFileBytes(record, file, true);
    record.insert(connection);

    if (types.IsPatternExt(extension)) {
        if (!sheetKey.isEmpty()) {
            const QString now = connection.dialect().serverTime();
            ExecuteOrStop(
                connection,
                u"UPDATE JqTemplete SET cSynchState = 'Y', cType = '1', cTempleteMan = COALESCE(NULLIF("
                "cTempleteMan, ''), ?), cTempPlaner = COALESCE(NULLIF(cTempPlaner, ''), ?), tTempPlanDate = "
                "COALESCE(tTempPlanDate, %1) WHERE MID = ?"_s.arg(now),
                {data.cUserCode, data.cUserCode, sheetKey});
            RaiseStampOrStop(connection, u"JqTemplete"_s, sheetKey, data.cUserCode);
            ExecuteOrStop(
                connection,
                u"INSERT INTO OperationLogFile (MID, LID, cDesc, cMaker, tMakeDate, cOperateType) VALUES "
                "(?, ?, ?, ?, %1, 'SyncState')"_s.arg(now),
                {NewGuidText(), sheetKey,
                 u"因被新增版型文件["_s + QFileInfo(file).fileName() +
                     u"]关联，刷新版型文件同步状态（黄灯）"_s,
                 data.cUserCode});
        }
    } else if (types.IsLayoutExt(extension)) {
        if (values.patternListShown) {
            for (const QString &pattern : values.tickedPatternFiles) {
                ExecuteOrStop(connection, u"INSERT INTO TBX_MarkFileList (MID, LID) VALUES (?, ?)"_s,
                              {pattern, mid});
                const QString name =
                    connection
                        .scalar(u"SELECT cFileName FROM TBX_File WHERE MID = ?"_s, QVariantList{pattern})
                        .toString();
                if (DelPrjAfterSavePla && !FileLoadDir.isEmpty() && !name.isEmpty()) {
                    const QString path = FolderOfFile(FileLoadDir + u"/"_s) + name;
                    deletes << path << path.left(path.size() - ExtensionOfFile(path).size()) + u".emf"_s;
                }
            }
        }
        if (!sheetNo.isEmpty()) {
            qelvo::ado::Recordset materials =
                SelectOrStop(connection,
                             u"SELECT DISTINCT MLID, cMaterialName, cMaterialNo, cWidth FROM JqNeedMaterial "
                             "WHERE LID = (SELECT MIN(MID) FROM JqTemplete WHERE cTempleteNo = ?)"_s,
                             QVariantList{sheetNo});
            for (bool row = materials.moveFirst(); row && !materials.isEof(); row = materials.moveNext())
                ExecuteOrStop(
                    connection,
                    u"INSERT INTO TBX_CuttingTable (MID, LID, cMaterialMID, cMaterialNo, cMaterialName, "
                    u"cWidth) "
                    "VALUES (?, ?, ?, ?, ?, ?)"_s,
                    {NewGuidText(), mid, materials.field(u"MLID"_s).value(),
                     materials.field(u"cMaterialNo"_s).value(), materials.field(u"cMaterialName"_s).value(),
                     materials.field(u"cWidth"_s).value()});
        }
    }
    transaction.commit();
    for (const QString &path : std::as_const(deletes)) {
        if (QFileInfo::exists(path) && !DeleteUnlessOpen(path))
            m_deletion.addPendingDelete(path);
    }
    if (types.IsPatternExt(extension) && !sheetKey.isEmpty())
        emit sheetRegistered(sheetKey, SyncShowTemplateInfo);
    emit fileStored(file, mid);
    SysMgr().ShowMSNPop(0, -1, WindowTexts.value(FileRegistrationSavedText), 1);
}

QString FileRegistration::UploadChangedFile(const QString &file, bool makeThumbnail, bool *registered)
{
    if (registered)
        *registered = false;
    TDataModule2 &data = DataModule2();
    qelvo::ado::Connection &connection = data.ADOConnection1();
    FilePathExtRows types(connection, SysMgr());
    const QString extension = ExtensionOfFile(file);
    qelvo::ado::Recordset record = SelectOrStop(
        connection,
        u"SELECT MID, cMaker, cAuditMan, SerialNo FROM TBX_File WHERE cFileName = ? AND cFileExt = ? "
        "AND COALESCE(cType, '') = ? AND cMaker = ? ORDER BY SerialNo DESC"_s,
        QVariantList{QFileInfo(file).fileName(), extension, types.FileKindOfExt(extension.toLower()),
                     data.cUserCode});
    if (record.recordCount() == 0) {
        const QString mid = RegisterFileRecord(file, makeThumbnail);
        if (registered)
            *registered = !mid.isEmpty();
        return mid;
    }
    if (!record.field(u"cAuditMan"_s).toText().isEmpty())
        return {};
    const QString mid = record.field(u"MID"_s).toText();
    const QByteArray bytes = readFile(file);
    QString sets = u"iFileSize = ?, cModifyMan = ?, tModifyDate = %1, SerialNo = COALESCE(SerialNo, 0) + 1, "
                   "tLastAccessTime = ?, iFile = ?"_s.arg(connection.dialect().serverTime());
    QVariantList values = {SizeInKilobytes(bytes.size()), data.cUserCode, LastWriteTime(file), bytes};
    const QString metafile = MetafileBeside(file);
    if (!metafile.isEmpty()) {
        sets += u", iImage = ?"_s;
        values << readFile(metafile);
    }
    values << mid;
    ScopedTransaction transaction(connection, ScopedTransaction::Read, StopOnDatabaseError);
    ExecuteOrStop(connection, u"UPDATE TBX_File SET %1 WHERE MID = ?"_s.arg(sets), values);
    // The drawing program, if it has the record open, then refuses to save over this file.
    if (!qelvo::ado::RecordVersions::RaiseAny(connection, u"TBX_File"_s, mid, data.cUserCode))
        StopOnDatabaseError(connection);
    WriteActionLog(file, u"4"_s, WindowTexts.value(UploadedOverText), true, mid,
                   record.field(u"cMaker"_s).toText());
    transaction.commit();
    return mid;
}

QString FileRegistration::RegisterFileRecord(const QString &file, bool makeThumbnail)
{
    if (!QFileInfo(file).isFile())
        return {};
    qelvo::ado::Connection &connection = DataModule2().ADOConnection1();
    FilePathExtRows types(connection, SysMgr());
    const QString extension = ExtensionOfFile(file);
    const QString mid = NewGuidText();
    NewRecord record = fixedValues(mid, extension, types);
    record.set(u"cFileName"_s, QFileInfo(file).fileName());
    record.set(u"cFilePath"_s, FolderOfFile(file));
    record.set(u"cFileExt"_s, extension);
    record.set(u"iFileSize"_s, SizeInKilobytes(QFileInfo(file).size()));
    record.set(u"cState"_s, u"0"_s);
    record.set(u"tLastAccessTime"_s, LastWriteTime(file));
    record.set(u"cUnit"_s, u"INCH"_s);
    addFileBytes(record, file, makeThumbnail);
    record.insert(connection);
    if (m_deletion.enabled()) {
        for (const QString &path : {file, MetafileBeside(file)}) {
            if (!path.isEmpty() && QFileInfo::exists(path) && !DeleteUnlessOpen(path))
                m_deletion.addPendingDelete(path);
        }
        m_deletion.RetryPendingDeletes();
    }
    return mid;
}
