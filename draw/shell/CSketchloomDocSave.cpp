// Saving the drawing back into its record, the close question and the close.
#include "CSketchloomDoc.h"

#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "DocumentDialogs.h"
#include "DrawStrings.h"

#include "guikit/ProgramPictures.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/ado/ScopedTransaction.h"

#include <QDir>
#include <QFile>

// OnFileSave picks a saver by document type; for a plain drawing that is SaveDrawing, which writes
// into the existing record, asks for a new one, or just logs an unchanged drawing. Closing with
// changes goes through SaveModified and SaveIfChanged to the same two ways of writing. Writing
// back runs from SaveInPlace through WriteBackToRecord to WriteRecordRow, which holds the
// transaction. Messages depend on m_bAutoSave, because an automatic save must not interrupt the
// user.
void CSketchloomDoc::Popup(int picture, int textId)
{
    if (m_bAutoSave)
        return;
    theApp.ShowPopupMessage(picture, AfxStrToUniCodeStr(IDS_POPUP_TITLE), AfxStrToUniCodeStr(textId),
                            AfxStrToUniCodeStr(IDS_POPUP_CAPTION), 0, 0, 0, 0, 1);
}

void CSketchloomDoc::OnFileSave()
{
    // Indexed by paper state. States 0 and 1 hold 0 and may be saved; 2, 3 and 4 name the message
    // that refuses the save.
    static const int refusals[] = {0, 0, IDS_SAVE_PUBLISHED, IDS_SAVE_AUDITED, IDS_SAVE_PRINTED};
    const int state = GetPaperState();
    if (refusals[state]) {
        Popup(ProgramPictures::PopupPaperState, refusals[state]);
        return;
    }
    using Saver = void (CSketchloomDoc::*)();
    // The position in the table is the document type, so the order matters: type 5 reaches
    // SaveColorScheme, and types 2 to 4 share one saver.
    static const Saver savers[] = {
        &CSketchloomDoc::SaveDrawing,         &CSketchloomDoc::SaveStyleTask,
        &CSketchloomDoc::SaveTemplateDrawing, &CSketchloomDoc::SaveTemplateDrawing,
        &CSketchloomDoc::SaveTemplateDrawing, &CSketchloomDoc::SaveColorScheme,
        &CSketchloomDoc::SaveStoryboard,      &CSketchloomDoc::SaveReferencePicture,
        &CSketchloomDoc::SaveMaterialBoard,   &CSketchloomDoc::SaveSubDrawing,
        &CSketchloomDoc::SaveProductStyle,
    };
    // The savers of the other types write through the connection.
    if ((m_nDocType != 0 && !theApp.m_dataSet.m_pConnection) || !HasWorkingFolder())
        return;
    // The cast also covers negative types: -1 becomes a huge unsigned number and fails the test,
    // so one comparison guards both ends.
    if (unsigned(m_nDocType) < std::size(savers))
        (this->*savers[m_nDocType])();
}

void CSketchloomDoc::SaveDrawing()
{
    if (!IsModified()) {
        SaveUnmodified();
        return;
    }
    // A drawing that has been started and has both a file name and a title goes back into its row.
    // Without one of these the user is asked through the dialog.
    if (GetPaperState() != NotStarted && !m_strFileName.isEmpty() && !m_strTitle.isEmpty()) {
        if (!SaveInPlace())
            return;
    } else if (!SaveWithDialog()) {
        return;
    }
    Popup(ProgramPictures::PopupSuccess, IDS_SAVE_DONE);
    ClearTitleModified();
    SetModifiedFlag(false);
}

bool CSketchloomDoc::CheckSaveAllowed()
{
    static const int refusals[] = {0, 0, IDS_PUBLISHED_NOT_SAVED, IDS_AUDITED_NOT_SAVED, IDS_SAVE_PRINTED};
    const int refusal = refusals[GetPaperState()];
    if (!refusal)
        return true;
    Popup(ProgramPictures::PopupRefusal, refusal);
    return false;
}

bool CSketchloomDoc::SaveInPlace()
{
    if (m_strMID.isEmpty()) {
        if (!m_bAutoSave)
            AfxSourcerMessageBox(IDS_NO_SUCH_RECORD, MB_OK, 0);
        return false;
    }
    if (!CheckSaveAllowed() || !WriteBackToRecord())
        return false;
    // The working file is the stored drawing (read back above): it stays as the local copy.
    MarkSaved();
    return true;
}

bool CSketchloomDoc::WriteBackToRecord()
{
    // The maker test applies just to users with the m_bAudit right; for others this check does not
    // stop the save.
    if (theApp.m_rights.m_bAudit && !m_strMID.isEmpty() && !IsUserTheMaker()) {
        Popup(ProgramPictures::PopupRefusal, IDS_SAVE_NOT_PERMITTED);
        return false;
    }
    // The snapshot must be finished before the working file is read below, or the row could
    // receive an older or partial drawing.
    if (!m_pLayer->FinishSnapshot()) {
        if (!m_bAutoSave)
            AfxShowMessageBox(AfxGetAppTitle(), m_pLayer->GetLastError(), MB_OK | MB_ICONHAND);
        return false;
    }
    QFile file(WorkingFilePath());
    const QByteArray drawing = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // The bytes on disk are parsed into a separate layer before anything is stored, so a damaged
    // working file can't replace a good drawing in the row. The same layer supplies the group
    // count.
    CZqLayer check;
    if (!check.FromQodBytes(drawing)) {
        if (!m_bAutoSave)
            AfxShowMessageBox(AfxGetAppTitle(), check.GetLastError(), MB_OK | MB_ICONHAND);
        return false;
    }
    // Logging inside the transaction changes both values. If the row is then not written they go
    // back; otherwise a first save that failed would leave m_strLastLogTime filled, and the next
    // one would update a log row that was not kept.
    const QString lastLogTime = m_strLastLogTime;
    const QDateTime lastLog = m_lastLogTime;
    if (WriteRecordRow(check.GetGroupApt().GetSize()))
        return true;
    m_strLastLogTime = lastLogTime;
    m_lastLogTime = lastLog;
    // Called after the transaction has ended and the log times are restored, because the answer
    // may reload the document or start another save.
    AnswerRefusedSave();
    return false;
}

bool CSketchloomDoc::WriteRecordRow(int groups)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    const bool written = ScopedTransaction::Run(*data.m_pConnection, ScopedTransaction::Write, [&] {
        // The claim comes first, so a row changed or deleted by someone else is noticed before the
        // drawing is written over it.
        if (ClaimRecord(QStringLiteral("TBX_File"), m_strMID, true) != DrawingRecordStamp::Claim::Written)
            return false;
        const SqlParameters key(QVariantList{m_strMID});
        const int stored = data.UpDateDBQofAllFile(
            QStringLiteral(
                "SELECT MID, cType, cPaperState, cMaker, cSort, tIssuancetime, cBasicSize, iSizeNum, "
                "iCutPieceNum, iFittingsNum, iCutPieceNumAll, iFittingsNumAll, cTempletNo, cFileName, "
                "cDescription, tModifyDate, cModifyMan, iFile, iImage, iMinPicture, iStyleImage FROM "
                "TBX_File "
                "WHERE MID = ? AND cType = 'Draw'"),
            WorkingFilePath(), QString(), QString(), QString(), QString(), QString(), QString(), QString(), 0,
            groups, 0, 0, 0, QString(), QString(), QString(), QString(), QStringLiteral("1"), key);
        if (!stored || data.m_bError)
            return false;
        // The time is taken from the database server, so stamps from different machines can be
        // compared.
        data.ExecSql(
            QStringLiteral(
                "UPDATE TBX_File SET cModifyMan = ?, tModifyDate = ? WHERE MID = ? AND cType = 'Draw'"),
            SqlParameters(QVariantList{theApp.m_strUserName, data.m_pConnection->serverTime(), m_strMID}));
        if (data.m_bError)
            return false;
        if (m_strLastLogTime.isEmpty())
            AddEditLog(QStringLiteral("2"), QString(), 0);
        else
            UpdateEditLog(QStringLiteral("4"), QString());
        return !data.m_bError;
    });
    if (!written)
        return false;
    // The new stamp is kept once the transaction has succeeded; kept earlier, it could describe a
    // row state that was rolled back.
    m_recordStamp.Keep();
    return true;
}

bool CSketchloomDoc::SaveWithDialog()
{
    QString name;
    // The dialog stores the working file: it must hold the drawing as it stands, complete.
    if (!m_pLayer->FinishSnapshot()) {
        AfxShowMessageBox(AfxGetAppTitle(), m_pLayer->GetLastError(), MB_OK | MB_ICONHAND);
        return false;
    }
    if (!theApp.m_pDocumentDialogs ||
        theApp.m_pDocumentDialogs->SaveNewRecord(WorkingFilePath(), name) != IDOK)
        return false;
    const QString fileName = name + QLatin1String(CSketchloomApp::DrawingExtension);
    const QString folder = RecordFolder(fileName);
    const QString oldFolder = m_pLayer->GetTempFolder();
    QString working = oldFolder;
    // The drawing already lives in the folder of its new name: it stays where it is.
    if (!IsSameFolder(folder, oldFolder)) {
        // The lock file lies inside the folder, so it is released before the rename. If clearing
        // the target or renaming fails, working still names the old folder, and the lock is taken
        // again there.
        m_folderLock.unlock(true);
        if (RemoveWorkingFolder(folder) && QDir().rename(oldFolder, folder))
            working = folder;
        m_folderLock.tryLock(working + QLatin1Char('/') + QLatin1String(FolderLockName));
    }
    // WorkingFilePath still gives the old path here; its last part is kept and joined to the new
    // folder.
    m_pLayer->SetFileName(working + QLatin1Char('/') + QFileInfo(WorkingFilePath()).fileName());
    SetWorkingFolder(working);
    m_strFileName = fileName;
    SetTitle(m_strFileName);
    m_pLayer->DaoDataSave(WorkingFilePath());
    // Listed under the folder of its new name, where it now lives.
    theApp.AddToRecentFileList(working);
    // Bound to its new row: later saves write back into it, from its stamp as it stands now.
    SetChangedFlag();
    m_strMaker = GetRecordMaker();
    m_recordStamp.Read(*theApp.m_dataSet.m_pConnection, QStringLiteral("TBX_File"), m_strMID);
    return true;
}

void CSketchloomDoc::SaveUnmodified()
{
    // With nothing to store, the user's own record gets a log entry and a success message, while
    // for others the save is refused. The drawing itself is not written in either case.
    if (!IsOwnRecord()) {
        Popup(ProgramPictures::PopupRefusal, IDS_UNCHANGED_NOT_SAVED);
        return;
    }
    if (!CheckSaveAllowed())
        return;
    if (!m_strLastLogTime.isEmpty())
        UpdateEditLog(QStringLiteral("4"), QString());
    else
        AddEditLog(QStringLiteral("2"), QString(), 0);
    Popup(ProgramPictures::PopupSuccess, IDS_SAVE_DONE);
    ClearTitleModified();
}

void CSketchloomDoc::MarkSaved()
{
    SetModifiedFlag(false);
    SetChangedFlag();
    m_bStoredMark = 1;
}

bool CSketchloomDoc::HasWorkingFolder()
{
    const QString folder = m_pLayer->GetTempFolder();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return true;
    if (!m_bAutoSave)
        RefuseWorkingFolder(folder);
    return false;
}

// Returns 1 when the drawing was saved and 0 when it was not, which SaveModified takes as a reason
// to stay open.
int CSketchloomDoc::SaveIfChanged()
{
    if (!HasWorkingFolder())
        return 0;
    if (m_strPaperState != QLatin1String("0") && !IsNotStarted() && !m_strFileName.isEmpty() &&
        !m_strTitle.isEmpty()) {
        if (!SaveInPlace())
            return 0;
    } else {
        // An automatic save has no one to answer the dialog, so a drawing that needs one is left
        // unsaved.
        if (m_bAutoSave || !SaveWithDialog())
            return 0;
        MarkSaved();
    }
    if (m_bAutoSave)
        return 1;
    Popup(ProgramPictures::PopupSuccess, IDS_SAVE_DONE);
    ClearTitleModified();
    return 1;
}

bool CSketchloomDoc::SaveModified()
{
    if (!IsModified())
        return true;
    QString name = m_strTitle;
    // The trailing stars are dropped for the question: "coat**" is asked about as "coat".
    while (name.endsWith(QLatin1Char('*')))
        name.chop(1);
    const int answer = AfxShowMessageBox(AfxGetAppTitle(),
                                         AfxStrToUniCodeStr(IDS_CLOSE_QUESTION_START) + name +
                                             AfxStrToUniCodeStr(IDS_CLOSE_QUESTION_END),
                                         MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    // Yes closes if the save succeeded, No closes without saving, and any other answer keeps the
    // document open.
    const bool close = answer == IDYES ? SaveIfChanged() != 0 : answer == IDNO;
    // The stitch window and the text input window belong to the drawing's tools; they go
    // whatever the answer.
    if (CMainFrame *frame = theApp.m_pMainWnd)
        delete frame->m_pPatternStitchWnd.data();
    delete theApp.m_textInputWindow.data();
    return close;
}

void CSketchloomDoc::OnCloseDocument()
{
    KillDocumentTimer();
    RemoveFromOpenRecords();
    // Closing is logged for a named drawing that is neither the user's own by IsOwnRecord nor
    // audited. A new row is added even if a save has already logged this opening.
    if (!m_strFileName.isEmpty() && !IsOwnRecord() && !IsAudited())
        AddEditLog(QStringLiteral("3"), QString(), 0);
    // A closed drawing no longer holds its working folder, so its recent entry can open it
    // again before the window is deleted.
    m_pLayer->WaitSnapshotWrites();
    m_folderLock.unlock(true);
}
