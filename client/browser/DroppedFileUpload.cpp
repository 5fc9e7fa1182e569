/*
 * Stores files dropped on the browser's grids and tells the user how many were kept. Drops on the
 * file and pattern grids share one path: walk the files, let the user edit their details, drop
 * what was refused, then hand the remaining sources over for deletion. Drops on the sheet grid
 * store Excel files as attachments, either replacing an existing one, creating a sheet for a
 * single file, or binding a batch to sheets. In each path sources are handed over only after the
 * database work on them is done. Questions, source deletion and list refreshes go through the
 * context's callbacks.
 */
#include "DroppedFileUpload.h"

#include "UserAccountStore.h"

#include "BillCodeRules.h"
#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "FileLists.h"
#include "FilePathExtRows.h"
#include "FileRoutines.h"
#include "FirstColumnTexts.h"
#include "InformationPrompt.h"
#include "KeyText.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "PathText.h"
#include "ScopedTransaction.h"
#include "TDataModule2.h"
#include "TEditFileInfoAfterFragFileFrm.h"
#include "TSysMgr.h"
#include "UploadedFileSave.h"
#include "platform/Kilobytes.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Dialect.h"
#include "platform/ado/Parameters.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr quint32 NewSheetRight = 0x100;

QString attachmentTable()
{
    return qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture), u"JqFileStorage"_s);
}

// Gives one bound value per text, matching the number of placeholders generated from the same
// list.
QVariantList valuesOf(const QStringList &texts)
{
    QVariantList values;
    for (const QString &text : texts)
        values << text;
    return values;
}

} // namespace

DropUploadContext::DropUploadContext(TDataModule2 &data, QStringList formTexts)
    : data(data), formTexts(std::move(formTexts))
{
    // False stands for both a window that could not load the rows and one the user cancelled; the
    // caller treats either as a refusal of the upload.
    editFileInfo = [](const QStringList &keys) {
        TEditFileInfoAfterFragFileFrm window;
        if (!window.LoadRows(keys))
            return false;
        return window.exec() == QDialog::Accepted;
    };
    confirm = [](const QString &text, const QString &caption) {
        return ShowInformationPrompt(text, 2, caption, 0);
    };
    askYesCancel = [](const QString &text) { return Neighbours().askYesCancel(text); };
}

DroppedFileUpload::DroppedFileUpload(DropUploadContext &context) : m_context(context) {}

QStringList DroppedFileUpload::EnabledExtensions() const
{
    QStringList extensions;
    FilePathExtRows(m_context.data.ADOConnection1(), SysMgr())
        .GetEnabledExtensions(extensions, m_context.data.cUserCode);
    return extensions;
}

DroppedFileWalk DroppedFileUpload::UploadDroppedFiles(const QStringList &dropped,
                                                      const QStringList &extensions) const
{
    return DroppedFileWalk::Walk(dropped, extensions, m_context.uploadFile, &IsFileLocked);
}

// Returns how many uploads remain and, after a refusal, cuts the walk down to them. Of three keys
// where two are registered and their rows deleted, one key and its path stay and the result is 1.
// On acceptance the walk is left as it is.
int DroppedFileUpload::EditUploadedFileInfo(DroppedFileWalk &walk) const
{
    if (walk.keys.isEmpty())
        return walk.processed;
    if (m_context.editFileInfo(walk.keys))
        return walk.processed;
    qelvo::ado::Connection &connection = m_context.data.ADOConnection1();
    // Without this test an empty key list would produce "IN ()", which is not valid SQL.
    if (!walk.registeredKeys.isEmpty())
        ExecuteOrStop(connection,
                      u"DELETE FROM TBX_File WHERE cFileType_ = 'Pattern' AND MID IN (%1)"_s.arg(
                          qelvo::ado::Placeholders(walk.registeredKeys.size())),
                      valuesOf(walk.registeredKeys));
    // The table is read again rather than subtracting keys, because the DELETE removes only rows
    // of type 'Pattern' and others may remain.
    qelvo::ado::Recordset rows =
        SelectOrStop(connection,
                     u"SELECT MID, cFileName, cFilePath FROM TBX_File WHERE MID IN (%1)"_s.arg(
                         qelvo::ado::Placeholders(walk.keys.size())),
                     valuesOf(walk.keys));
    // The result has no fixed order, so keys and paths are rebuilt together to keep equal
    // positions on the same file.
    QStringList keys;
    QStringList paths;
    for (rows.moveFirst(); !rows.isEof(); rows.moveNext()) {
        keys << rows.field(u"MID"_s).toText();
        paths << WithOneTrailingSlash(rows.field(u"cFilePath"_s).toText()) +
                     rows.field(u"cFileName"_s).toText();
    }
    // Must follow the reading loop, as it keeps only the registered keys that were found again.
    walk.registeredKeys.removeIf([&keys](const QString &key) { return !keys.contains(key); });
    walk.keys = keys;
    walk.paths = paths;
    return int(keys.size());
}

// Nothing enabled or nothing processed ends with a warning. Otherwise the user is asked whether to
// show the uploaded files, and only a yes calls showUploadedFiles.
void DroppedFileUpload::FileGridDrop(const QStringList &dropped) const
{
    TSysMgr &sys = SysMgr();
    const QStringList extensions = EnabledExtensions();
    if (extensions.isEmpty()) {
        sys.WarningMSNPop(FormatMessage(m_context.formText(32), {m_context.formText(0)}));
        return;
    }
    QStringList patterns;
    for (const QString &extension : extensions)
        patterns << u"*"_s + extension;
    const QString restriction = m_context.formText(200) + patterns.join(u";"_s);
    DroppedFileWalk walk = UploadDroppedFiles(dropped, extensions);
    const QString partial =
        FormatMessage(m_context.formText(35), {m_context.formText(0)}) + u"\r\n"_s + restriction;
    if (walk.processed == 0) {
        sys.WarningMSNPop(partial);
        return;
    }
    const int kept = keepUploaded(walk);
    // The key of the first remaining file is passed on for display; it is empty when the user's
    // refusal left none.
    const QString firstKey = kept > 0 ? walk.keys.value(0) : QString();
    const QString refresh = FormatMessage(m_context.formText(34), {kept});
    // With 5 files found and 5 kept only the refresh question appears; with 3 kept, the notice
    // about partial upload and allowed types is put in front of it.
    const QString question = kept == walk.found ? refresh : partial + u","_s + refresh;
    if (m_context.confirm(question, u"拖动上传电子文件"_s))
        m_context.showUploadedFiles(firstKey);
}

// The order matters: EditUploadedFileInfo shortens walk.paths after a refusal, so sources whose
// rows were removed are not handed over for deletion.
int DroppedFileUpload::keepUploaded(DroppedFileWalk &walk) const
{
    const int kept = EditUploadedFileInfo(walk);
    if (kept > 0 && !walk.paths.isEmpty())
        m_context.deleteSourcesAfterUpload(walk.paths);
    return kept;
}

// Differs from FileGridDrop in requiring the development right and in refreshing the style's files
// without asking, whether all or only some of the files were kept.
void DroppedFileUpload::PatternGridDrop(const QStringList &dropped, bool mayDevelop) const
{
    TSysMgr &sys = SysMgr();
    if (!mayDevelop) {
        sys.WarningMSNPop(sys.Text(61));
        return;
    }
    const QStringList extensions = EnabledExtensions();
    if (extensions.isEmpty()) {
        sys.WarningMSNPop(FormatMessage(m_context.formText(32), {m_context.formText(0)}));
        return;
    }
    DroppedFileWalk walk = UploadDroppedFiles(dropped, extensions);
    if (walk.processed == 0) {
        sys.WarningMSNPop(m_context.formText(24) + m_context.formText(196));
        return;
    }
    const int kept = keepUploaded(walk);
    if (kept == walk.found)
        sys.SuccessMSNPop(FormatMessage(m_context.formText(92), {kept}));
    else
        sys.WarningMSNPop(FormatMessage(m_context.formText(94), {walk.found, kept}));
    m_context.showStyleFiles();
}

// More than one Excel file goes to the batch, which ignores the current sheet. A single file
// replaces an attachment of the same name and type on that sheet if the user agrees; with no
// sheet, no such attachment or a refusal, it goes to a new sheet.
void DroppedFileUpload::UploadSheetAttachments(const QStringList &dropped, const QString &sheetKey,
                                               const QString &styleNo) const
{
    TSysMgr &sys = SysMgr();
    TDataModule2 &data = m_context.data;
    if (!(data.UserRights & NewSheetRight)) {
        sys.WarningMSNPop(FormatMessage(m_context.formText(23), {m_context.formText(187)}));
        return;
    }
    const int limit = FilePathExtRows(data.ADOConnection1(), sys).GetSizeSetting(0, 20);
    // A setting of 0 or less switches the size limit off, and the warnings then leave out the line
    // about it.
    const bool limitOn = limit > 0;
    const QStringList files = ListExcelFilesOf(dropped, limitOn, limit);
    if (files.isEmpty()) {
        sys.WarningMSNPop(m_context.formText(174) +
                          (limitOn ? u"\r\n"_s + FormatMessage(m_context.formText(22), {limit}) : QString()));
        return;
    }
    if (files.size() > 1) {
        UploadSpreadsheetBatch(files, limitOn, limit);
        return;
    }
    const QString file = files.first();
    const QFileInfo info(file);
    const QString extension = u"."_s + info.suffix();
    if (!sheetKey.isEmpty()) {
        qelvo::ado::Connection &connection = data.ADOConnection1();
        const qelvo::ado::Recordset existing = SelectOrStop(
            connection,
            u"SELECT MID FROM %1 WHERE FileName = ? AND FileType = ? AND LID = ?"_s.arg(attachmentTable()),
            QVariantList{info.fileName(), extension, sheetKey});
        // The question is asked only when a match exists. The update keeps the row's MID and sheet
        // and replaces its content, size and name; if several rows match, only the first is
        // changed.
        if (existing.recordCount() > 0 &&
            m_context.askYesCancel(m_context.formText(204) + u"\r\n"_s + m_context.formText(205))) {
            ExecuteOrStop(
                connection,
                u"UPDATE %1 SET FileSize = ?, FileName = ?, FileType = ?, Files = ? WHERE MID = ?"_s.arg(
                    attachmentTable()),
                QVariantList{KilobytesRoundedUp(info.size()), info.fileName(), extension, ReadFileBytes(file),
                             existing.field(u"MID"_s).toText()});
            m_context.deleteSourcesAfterUpload({file});
            sys.SuccessMSNPop(FormatMessage(m_context.formText(92), {1}));
            m_context.showSheet(sheetKey);
            return;
        }
    }
    attachToNewSheet(file, styleNo);
}

// Asks for the sheet number first, so cancelling leaves the database and the source untouched. The
// dialog receives both texts as variables and may fill in the number and change the style number.
void DroppedFileUpload::attachToNewSheet(const QString &file, const QString &styleNo) const
{
    TSysMgr &sys = SysMgr();
    TDataModule2 &data = m_context.data;
    qelvo::ado::Connection &connection = data.ADOConnection1();
    const bool numberRule =
        BillCodeRules(connection).HasBillCodeRule(u"cTempleteNo"_s, u"JqTemplete"_s, u"TempleteForm"_s);
    QString sheetNo;
    QString typedStyleNo = styleNo;
    if (!Neighbours().bindSheetNumber(u"绑定"_s, numberRule, sheetNo, typedStyleNo)) {
        sys.WarningMSNPop(m_context.formText(179));
        return;
    }
    const QFileInfo info(file);
    // The server's time is an SQL expression, so it is put into the statement text instead of
    // being bound as a value.
    const QString now = connection.dialect().serverTime();
    // Created before the inserts because the same key is the sheet's MID, the attachment's LID and
    // the row shown at the end.
    const QString sheetKey = NewGuidText();
    {
        // Sheet and attachment are written together, so no sheet is left without its file if the
        // second insert fails. The block ends before the source is handed over, which therefore
        // happens only after the commit.
        ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
        ExecuteOrStop(
            connection,
            u"INSERT INTO JqTemplete (MID, cTempleteNo, cCompStyleNo, cBranchCode, cMaker, cModifyMan, "
            "tMakeDate, tModifyDate, iAddType) VALUES (?, ?, ?, ?, ?, ?, %1, %1, 1)"_s.arg(now),
            QVariantList{sheetKey, sheetNo, typedStyleNo,
                         QString::fromLatin1(UserAccountStore::DefaultBranchCode), data.cUserCode,
                         data.cUserCode});
        ExecuteOrStop(connection,
                      u"INSERT INTO %1 (MID, LID, FileSize, FileName, FileType, FileUser, FileDate, Files) "
                      "VALUES (?, ?, ?, ?, ?, ?, %2, ?)"_s.arg(attachmentTable(), now),
                      QVariantList{NewGuidText(), sheetKey, KilobytesRoundedUp(info.size()), info.fileName(),
                                   u"."_s + info.suffix(), data.cUserCode, ReadFileBytes(file)});
        transaction.commit();
    }
    m_context.deleteSourcesAfterUpload({file});
    sys.SuccessMSNPop(FormatMessage(m_context.formText(92), {1}));
    m_context.showSheet(sheetKey);
}

// Stores every file first without a sheet (no LID), then lets the user bind the stored rows to
// sheet numbers. The inserts share no transaction, so rows written before a failing file remain.
void DroppedFileUpload::UploadSpreadsheetBatch(const QStringList &files, bool limitOn, int limitKb) const
{
    TSysMgr &sys = SysMgr();
    TDataModule2 &data = m_context.data;
    qelvo::ado::Connection &connection = data.ADOConnection1();
    const QString now = connection.dialect().serverTime();
    // Both lists grow in step: paths[i] is the source of the row with keys[i], which the lookup
    // after binding depends on.
    QStringList keys;
    QStringList paths;
    for (const QString &file : files) {
        const QFileInfo info(file);
        const QString key = NewGuidText();
        ExecuteOrStop(connection,
                      u"INSERT INTO %1 (MID, FileSize, FileName, FileType, FileUser, FileDate, Files) "
                      "VALUES (?, ?, ?, ?, ?, %2, ?)"_s.arg(attachmentTable(), now),
                      QVariantList{key, KilobytesRoundedUp(info.size()), info.fileName(),
                                   u"."_s + info.suffix(), data.cUserCode, ReadFileBytes(file)});
        keys << key;
        paths << file;
    }
    if (keys.isEmpty())
        return;
    const QStringList sheetNumbers = FirstColumnTexts(SelectOrStop(
        connection,
        u"SELECT DISTINCT cTempleteNo FROM JqTemplete WHERE cTempleteNo IS NOT NULL ORDER BY cTempleteNo"_s));
    const int bound = Neighbours().bindSpreadsheets(u"批量上传Excel文件"_s, keys, sheetNumbers);
    // A negative result ends the batch before any source is handed over.
    if (bound < 0) {
        sys.WarningMSNPop(m_context.formText(24));
        return;
    }
    // Rows may be gone after the binding window, so the table decides which sources may be
    // deleted. If the second of three rows is missing, only the first and third paths are passed
    // on.
    qelvo::ado::Recordset remaining =
        SelectOrStop(connection,
                     u"SELECT MID FROM %1 WHERE MID IN (%2)"_s.arg(attachmentTable(),
                                                                   qelvo::ado::Placeholders(keys.size())),
                     valuesOf(keys));
    QStringList stillStored;
    for (remaining.moveFirst(); !remaining.isEof(); remaining.moveNext())
        stillStored << paths.value(keys.indexOf(remaining.field(0).toText()));
    m_context.deleteSourcesAfterUpload(stillStored);
    // Success needs every file bound; with 5 files and 3 bound, the warning names both numbers and
    // repeats the file rules.
    if (bound == files.size())
        sys.SuccessMSNPop(FormatMessage(m_context.formText(92), {bound}));
    else
        sys.WarningMSNPop(
            FormatMessage(m_context.formText(94), {int(files.size()), bound}) + u"\r\n"_s +
            m_context.formText(174) +
            (limitOn ? u"\r\n"_s + FormatMessage(m_context.formText(22), {limitKb}) : QString()));
    m_context.refreshList();
}
