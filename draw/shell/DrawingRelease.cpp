#include "DrawingRelease.h"

#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "DrawStrings.h"
#include "FirstRowText.h"

#include "guikit/ProgramPictures.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "libs/sqldb/OperationTimeText.h"
#include "platform/ado/RecordVersions.h"
#include "platform/ado/ScopedTransaction.h"

namespace {

void Popup(int kind, int textId)
{
    theApp.ShowPopupMessage(kind, AfxStrToUniCodeStr(IDS_POPUP_TITLE), AfxStrToUniCodeStr(textId),
                            AfxStrToUniCodeStr(IDS_POPUP_CAPTION), 0, 0, 0, 0, 1);
}

// Each statement of a command, stopped at the first failure (the data set reported it).
class ReleaseStatements
{
public:
    ReleaseStatements(CSketchloomDoc &document) : m_document(document), m_data(theApp.m_dataSet) {}

    bool Run(const QString &sql, const QVariantList &values)
    {
        m_data.ExecSql(sql, SqlParameters(values));
        return !m_data.m_bError;
    }
    QString SheetKey()
    {
        return FirstRowText(m_data,
                            QStringLiteral("SELECT LID FROM TBX_File WHERE MID = ? AND cType = 'Draw'"),
                            QStringLiteral("LID"), SqlParameters(QVariantList{m_document.m_strMID}));
    }
    bool SetSheetState(const QString &state)
    {
        const QString sheet = SheetKey();
        return !m_data.m_bError &&
               (sheet.isEmpty() ||
                (Run(QStringLiteral("UPDATE JqTemplete SET cType = ? WHERE MID = ?"), {state, sheet}) &&
                 qelvo::ado::RecordVersions::RaiseAny(*m_data.m_pConnection, QStringLiteral("JqTemplete"),
                                                      sheet, theApp.m_strUserName)));
    }
    bool CountTask(const QString &column, int step)
    {
        return m_document.m_nDocType != 1 ||
               Run(QStringLiteral("UPDATE MarketAnalysis SET %1 = COALESCE(%1, 0) + ? WHERE MID = ?")
                       .arg(column),
                   {step, m_document.m_strDesignTaskMID});
    }
    bool Log(const QString &moveType)
    {
        m_document.AddEditLog(moveType, QString(), 0);
        return !m_data.m_bError;
    }
    // The drawing's row has the user as its maker (code or name, letter case aside).
    bool IsPublisher()
    {
        const QString maker = FirstRowText(
            m_data, QStringLiteral("SELECT cMaker FROM TBX_File WHERE MID = ? AND cType = 'Draw'"),
            QStringLiteral("cMaker"), SqlParameters(QVariantList{m_document.m_strMID}));
        return !m_data.m_bError && !maker.isEmpty() &&
               (maker.compare(theApp.m_strUserName, Qt::CaseInsensitive) == 0 ||
                maker.compare(theApp.m_strUserCode, Qt::CaseInsensitive) == 0);
    }
    // The drawing's row issued or audited at the time text, through the data set's paper-state
    // operations: a date column takes the text as a date, so both back ends read it back as one.
    bool Issue(const QString &timeText)
    {
        m_data.UpDataDBIsIssueInfo(
            DrawingColumns.arg(QStringLiteral("cPaperState, bIssuanced, tIssuancetime")), timeText,
            QStringLiteral("cPaperState"), QStringLiteral("bIssuanced"), QStringLiteral("tIssuancetime"),
            ByKey());
        return !m_data.m_bError;
    }
    bool RecordAudit(const QString &auditor, const QString &timeText)
    {
        m_data.UpDataDBAuditInfo(
            DrawingColumns.arg(QStringLiteral("cPaperState, cAuditMan, tAuditDate, SerialNo")), auditor,
            timeText, QStringLiteral("cPaperState"), QStringLiteral("cAuditMan"),
            QStringLiteral("tAuditDate"), 0, ByKey());
        return !m_data.m_bError;
    }
    CSQLDataSetBase &Data() { return m_data; }

private:
    static inline const QString DrawingColumns =
        QStringLiteral("SELECT %1 FROM TBX_File WHERE MID = ? AND cType = 'Draw'");
    SqlParameters ByKey() const { return SqlParameters(QVariantList{m_document.m_strMID}); }

    CSketchloomDoc &m_document;
    CSQLDataSetBase &m_data;
};

bool Asked(int textId)
{
    return AfxSourcerMessageBox(textId, MB_YESNO, 0) == IDYES;
}

// The command's statements in one transaction; the edit-log mark comes back on failure.
template <typename Statements> bool InTransaction(CSketchloomDoc &document, Statements statements)
{
    const QString lastLog = document.m_strLastLogTime;
    const QDateTime lastLogTime = document.m_lastLogTime;
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (ScopedTransaction::Run(*data.m_pConnection, ScopedTransaction::Write, [&] {
            ReleaseStatements run(document);
            return statements(run);
        }))
        return true;
    document.m_strLastLogTime = lastLog;
    document.m_lastLogTime = lastLogTime;
    return false;
}

const QString DrawingRow = QStringLiteral("UPDATE TBX_File SET %1 WHERE MID = ? AND cType = 'Draw'");

void Publish(CSketchloomDoc &document)
{
    ReleaseStatements check(document);
    if (!check.IsPublisher()) {
        AfxSourcerMessageBox(IDS_NOT_PUBLISHER, MB_OK, 0);
        return;
    }
    if (!Asked(IDS_ASK_PUBLISH))
        return;
    const QDateTime time = theApp.m_dataSet.m_pConnection->serverTime();
    const bool done = InTransaction(document, [&](ReleaseStatements &run) {
        return document.WriteBackToRecord() && run.Issue(localTimeText(time)) &&
               run.Log(QStringLiteral("5")) && run.SetSheetState(QStringLiteral("2")) &&
               run.CountTask(QStringLiteral("iEndNum"), 1) &&
               (document.m_nDocType != 1 ||
                run.Run(
                    QStringLiteral("UPDATE JqBasicStyle SET tIssuanceTime = ?, bIssuanced = 1 WHERE MID = ?"),
                    {time, run.SheetKey()}));
    });
    if (!done)
        return;
    document.SetPublished();
    Popup(ProgramPictures::PopupSuccess, IDS_PUBLISHED);
}

void CancelPublishing(CSketchloomDoc &document)
{
    ReleaseStatements check(document);
    if (!check.IsPublisher()) {
        AfxSourcerMessageBox(IDS_NOT_UNPUBLISHER, MB_OK, 0);
        return;
    }
    if (!Asked(IDS_ASK_UNPUBLISH))
        return;
    const bool done = InTransaction(document, [&](ReleaseStatements &run) {
        return run.Run(
                   DrawingRow.arg(QStringLiteral("cPaperState = '1', bIssuanced = 0, tIssuancetime = NULL")),
                   {document.m_strMID}) &&
               run.SetSheetState(QStringLiteral("1")) && run.Log(QStringLiteral("6")) &&
               run.CountTask(QStringLiteral("iEndNum"), -1);
    });
    if (!done)
        return;
    document.SetChangedFlag();
    Popup(ProgramPictures::PopupSuccess, IDS_UNPUBLISHED);
}

void Audit(CSketchloomDoc &document)
{
    if (!theApp.m_rights.m_bAudit) {
        AfxSourcerMessageBox(IDS_NO_AUDIT_RIGHT, MB_OK, 0);
        return;
    }
    if (!Asked(IDS_ASK_AUDIT))
        return;
    const QDateTime time = theApp.m_dataSet.m_pConnection->serverTime();
    const bool done = InTransaction(document, [&](ReleaseStatements &run) {
        return run.RecordAudit(theApp.m_strUserName, localTimeText(time)) && run.Log(QStringLiteral("7")) &&
               run.SetSheetState(QStringLiteral("3")) && run.CountTask(QStringLiteral("iAudit"), 1);
    });
    if (!done)
        return;
    document.SetAudited();
    Popup(ProgramPictures::PopupSuccess, IDS_AUDITED);
}

void CancelAudit(CSketchloomDoc &document)
{
    if (!theApp.m_rights.m_bAudit) {
        AfxSourcerMessageBox(IDS_NO_UNAUDIT_RIGHT, MB_OK, 0);
        return;
    }
    if (!Asked(IDS_ASK_UNAUDIT))
        return;
    const bool done = InTransaction(document, [&](ReleaseStatements &run) {
        run.Data().CopyOneRecordToOtherTable(QStringLiteral("TBX_File"), QStringLiteral("MID"),
                                             document.m_strMID, QStringLiteral("TBX_File_Slave"));
        return !run.Data().m_bError &&
               run.Run(
                   DrawingRow.arg(QStringLiteral("cPaperState = '2', tAuditDate = NULL, cAuditMan = ' '")),
                   {document.m_strMID}) &&
               run.Log(QStringLiteral("8")) && run.SetSheetState(QStringLiteral("2")) &&
               run.CountTask(QStringLiteral("iAudit"), -1);
    });
    if (!done)
        return;
    document.SetPublished();
    Popup(ProgramPictures::PopupSuccess, IDS_UNAUDITED);
}

} // namespace

namespace DrawingRelease {

void OnPublish(CSketchloomDoc *document)
{
    if (!document) {
        Popup(ProgramPictures::PopupRefusal, IDS_EMPTY_NOT_PUBLISHED);
        return;
    }
    const int state = document->GetPaperState();
    if (document->m_strMID.isEmpty() || state == CSketchloomDoc::NotStarted)
        Popup(ProgramPictures::PopupPaperState, IDS_SAVE_BEFORE_PUBLISH);
    else if (state == CSketchloomDoc::Printed)
        Popup(ProgramPictures::PopupPaperState, IDS_SAVE_PRINTED);
    else if (state == CSketchloomDoc::Audited)
        Popup(ProgramPictures::PopupPaperState, IDS_UNAUDIT_FIRST);
    else if (!theApp.m_dataSet.m_pConnection)
        return;
    else if (state == CSketchloomDoc::Published)
        CancelPublishing(*document);
    else
        Publish(*document);
}

void OnAudit(CSketchloomDoc *document)
{
    if (!document) {
        Popup(ProgramPictures::PopupPaperState, IDS_EMPTY_NOT_AUDITED);
        return;
    }
    const int state = document->GetPaperState();
    if (document->m_strMID.isEmpty() || state == CSketchloomDoc::NotStarted ||
        state == CSketchloomDoc::InProgress)
        Popup(ProgramPictures::PopupPaperState, IDS_AUDIT_AFTER_PUBLISH);
    else if (state == CSketchloomDoc::Printed)
        Popup(ProgramPictures::PopupPaperState, IDS_SAVE_PRINTED);
    else if (!theApp.m_dataSet.m_pConnection)
        return;
    else if (state == CSketchloomDoc::Published)
        Audit(*document);
    else
        CancelAudit(*document);
}

} // namespace DrawingRelease
