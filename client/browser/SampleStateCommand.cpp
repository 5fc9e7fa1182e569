/*
 * Both commands take a function number telling whether the row comes from the file list (1) or the
 * sheet list (2), and first resolve that row into the keys they write. SetSampleState then asks
 * for state and remark, writes file, sheet, log and possibly a message in one transaction, and
 * updates the window after the commit. RecordTemplateException only adds a log row once its prompt
 * is accepted. The code after a refusal relies on RefuseWith not returning.
 */
#include "SampleStateCommand.h"

#include "DatabaseErrorStop.h"
#include "KeyText.h"
#include "MessageFormat.h"
#include "RecordStampSave.h"
#include "RowCommandContext.h"
#include "SampleState.h"
#include "SheetFileChecks.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TInformationFrm.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/ScopedTransaction.h"

#include <QApplication>
#include <QImage>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int ConfirmTag = 0;
// Indexed by the tag, so the order must follow tags 0, 1 and 2.
constexpr int NoticeTexts[] = {111, 112, 113};
} // namespace

SampleStateCommand::SampleStateCommand(RowCommandContext &context) : m_context(context) {}

void SampleStateCommand::SetSampleState(int function, const Row &row, int tag)
{
    // The range check also keeps the tag inside NoticeTexts, which it indexes further down.
    if ((function != 1 && function != 2) || tag < 0 || tag > 2)
        return;
    TSysMgr &sys = SysMgr();
    TDataModule2 &data = m_context.data;
    qelvo::ado::Connection &connection = data.ADOConnection1();
    if (row.key.isEmpty())
        sys.RefuseWith(m_context.formText(218));
    QString fileKey;
    QString sheetKey;
    QString sourceSide;
    if (function == 1) {
        if (row.fileType.compare(u"Pattern"_s, Qt::CaseInsensitive) != 0 &&
            row.fileType.compare(u"Grading"_s, Qt::CaseInsensitive) != 0)
            sys.RefuseWith(sys.Text(115));
        fileKey = row.key;
        // May be empty for a file without a sheet; the sheet updates below are then left out.
        sheetKey = row.sheetKey;
        sourceSide = u"Plate"_s;
    } else {
        // The state is stored on a file row, so a sheet is first resolved to its pattern file, and
        // one without such a file is refused.
        fileKey = DescribeSheetPatternFile(row.key).fileMID;
        if (fileKey.isEmpty())
            sys.RefuseWith(sys.Text(116));
        sheetKey = row.key;
        sourceSide = u"Template"_s;
    }
    QString state;
    QString remark;
    // Asked before the transaction opens, so no database locks are held while the user decides.
    ConfirmSampleState(fileKey, QImage(), tag, state, remark, true);

    const qelvo::ado::Recordset file = SelectOrStop(
        connection, u"SELECT cMaker, cFileName FROM TBX_File WHERE MID = ?"_s, QVariantList{fileKey});
    const QString owner = file.field(u"cMaker"_s).toText();
    // Users get no message about their own files; the codes are compared without regard to case.
    const bool foreign = owner.compare(data.cUserCode, Qt::CaseInsensitive) != 0;
    // An SQL expression placed into the statements as text, so the times come from the database
    // server and not from this computer's clock.
    const QString now = connection.dialect().serverTime();
    // Made in advance because the message row stores it and the peer notice after the commit
    // refers to it.
    const QString messageKey = NewGuidText();
    ScopedTransaction transaction(connection, ScopedTransaction::Read, StopOnDatabaseError);
    ExecuteOrStop(connection,
                  u"UPDATE TBX_File SET cConfirmState = ?, cConfirmDesc = ?, cConfirmMan = ? WHERE MID = ?"_s,
                  {state, remark, data.cUserCode, fileKey});
    // Tag 0 dates the sheet and sets it to '完成'; tags 1 and 2 both clear the two columns, so an
    // exception also takes back an earlier confirmation.
    if (!sheetKey.isEmpty())
        ExecuteOrStop(
            connection,
            tag == ConfirmTag
                ? u"UPDATE JqTemplete SET tCheckDate = %1, cStatus = '完成' WHERE MID = ?"_s.arg(now)
                : u"UPDATE JqTemplete SET tCheckDate = NULL, cStatus = NULL WHERE MID = ?"_s,
            {sheetKey});
    // Within the same transaction, so the raised stamp and the new status are stored together or
    // not at all.
    if (!sheetKey.isEmpty())
        RaiseStampOrStop(connection, u"JqTemplete"_s, sheetKey, data.cUserCode);
    ExecuteOrStop(connection,
                  u"INSERT INTO OperationLogFile (LID, cDesc, cMaker, tMakeDate, cOperateType) "
                  "VALUES (?, ?, ?, %1, 'CADException')"_s.arg(now),
                  {fileKey, remark, data.cUserCode});
    // The source key is the row the user chose and the destination the file; they are equal from
    // the file list and differ from the sheet list.
    if (foreign)
        ExecuteOrStop(
            connection,
            u"INSERT INTO MessageCenter (MID, cSrcMID, cDestMID, cSrcFunc, cDestFunc, cMaker, tMakeDate, "
            "cContent, cReceiver, bSynchMsg) VALUES (?, ?, ?, ?, 'Plate', ?, %1, ?, ?, 0)"_s.arg(now),
            {messageKey, row.key, fileKey, sourceSide, data.cUserCode,
             FormatMessage(sys.Text(NoticeTexts[tag]), {file.field(u"cFileName"_s).toText(), data.cUserCode}),
             owner});
    transaction.commit();

    if (function == 1)
        m_context.returnToRow(fileKey);
    sys.SuccessMSNPop(sys.Text(45));
    // Only after the commit, so that a receiver who reads the message at once finds its row.
    if (foreign) {
        m_context.messagesChanged();
        m_context.notifyPeer(messageKey, owner);
    }
}

void SampleStateCommand::RecordTemplateException(int function, const Row &row)
{
    if (function != 1 && function != 2)
        return;
    TSysMgr &sys = SysMgr();
    TDataModule2 &data = m_context.data;
    qelvo::ado::Connection &connection = data.ADOConnection1();
    QString sheetKey = row.key;
    QString sheetNo = row.templetNo;
    if (function == 1) {
        if (row.key.isEmpty())
            sys.RefuseWith(u"无可操作的版型开发信息"_s);
        if (row.templetNo.isEmpty())
            sys.RefuseWith(u"所选记录未关联板单信息"_s);
        // A file's sheet is looked up by its number here, and the key found is what the log row
        // needs; no match means the sheet is gone.
        const qelvo::ado::Recordset sheet =
            SelectOrStop(connection, u"SELECT MID, cTempleteNo FROM JqTemplete WHERE cTempleteNo = ?"_s,
                         QVariantList{row.templetNo});
        if (sheet.recordCount() == 0)
            sys.RefuseWith(u"所选记录关联板单信息已被删除或不存在"_s);
        sheetKey = sheet.field(u"MID"_s).toText();
        sheetNo = sheet.field(u"cTempleteNo"_s).toText();
    } else if (row.key.isEmpty()) {
        sys.RefuseWith(u"无可操作的板单信息"_s);
    }

    TInformationFrm prompt(data.formLanguage(), QApplication::activeWindow());
    prompt.setPromptKind(TInformationFrm::SampleConfirmPage);
    prompt.setIconKind(2);
    prompt.SampleMakerRequired = 1;
    prompt.setHeadline(u"确定记录板单["_s + sheetNo + u"]的车板异样?"_s + u"\r\n"_s +
                       u"该操作用于记录车板过程中的问题"_s);
    if (prompt.exec() != QDialog::Accepted)
        return;
    // A single insert, so it needs no transaction. LID holds a sheet key here but a file key in
    // SetSampleState; cOperateType tells the two apart.
    ExecuteOrStop(connection,
                  u"INSERT INTO OperationLogFile (LID, cOperator, cDesc, cMaker, tMakeDate, cOperateType) "
                  "VALUES (?, ?, ?, ?, %1, 'TemplateException')"_s.arg(connection.dialect().serverTime()),
                  {sheetKey, prompt.sampleMaker(), prompt.description(), data.cUserCode});
}
