// The drawings of a style: the product style drawing of a style task (type 1) with its
// pictures in the style rows and its work-up rows, and the style-effect combination picture
// (type 10). Rows are written in one transaction; the popup follows the commit.
#include "CSketchloomDoc.h"

#include "CSketchloomApp.h"
#include "DrawStrings.h"
#include "ElementPictures.h"
#include "SaveDialogs.h"

#include "guikit/ProgramPictures.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxPictures.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/ScopedTransaction.h"

namespace {

// The only SubmitTask result that counts as a submitted task; any other, cancel included, leaves
// the document modified.
constexpr int TaskSubmitted = 1042;
constexpr int MatchPictureSaved = 1120;

const DrawingPictureNames ProductStylePictures = {QStringLiteral("ProductStyle.emf"),
                                                  QStringLiteral("ProductStyle.jpg"), ElementJpeg,
                                                  QStringLiteral("SLProductStyle.jpg"), 256};

} // namespace

// Saves a style task in one of two ways. With a style number the stored rows are rewritten in one
// transaction; without one the task goes through the submit dialog, and the part rows follow once
// it reports success. An unmodified document only sets its mark and touches no row.
void CSketchloomDoc::SaveStyleTask()
{
    if (!IsModified()) {
        m_bStoredMark = 1;
        return;
    }
    if (!m_strStyleNo.isEmpty()) {
        // SaveProductStylePictures runs its own ScopedTransaction on this same connection, nested
        // in this one. The part rows are written only after the pictures succeeded, and a false
        // from either step refuses the whole save.
        const bool stored =
            ScopedTransaction::Run(*theApp.m_dataSet.m_pConnection, ScopedTransaction::Write, [&] {
                return SaveProductStylePictures() && SavePartPicturesToWorkUpGuide();
            });
        if (!stored) {
            AnswerRefusedSave();
            return;
        }
        // Reached only past the refusal return, so a refused save neither keeps the stamp nor
        // marks the document saved.
        m_recordStamp.Keep();
        MarkSaved();
        Popup(ProgramPictures::PopupSuccess, IDS_STYLE_TASK_SAVED);
        return;
    }
    // Without save dialogs the result is the same as a cancelled one.
    const int result = theApp.m_pSaveDialogs
                           ? theApp.m_pSaveDialogs->SubmitTask(*this, !m_strDesignTaskMID.isEmpty())
                           : IDCANCEL;
    if (result != TaskSubmitted || !SavePartPicturesToWorkUpGuide()) {
        SetModifiedFlag(true);
        return;
    }
    // The dialog made the task's drawing row: later saves write it under its stamp.
    m_recordStamp.Read(*theApp.m_dataSet.m_pConnection, QStringLiteral("TBX_File"), m_strStyleTaskMID);
    m_bStoredMark = 1;
    SetModifiedFlag(false);
}

// Writes the same pictures to the task's drawing row and to the style's own picture row, then the
// colour matching. False means that the claim or one of the writes failed.
bool CSketchloomDoc::SaveProductStylePictures()
{
    // The pictures are made and the snapshot writes awaited before the transaction opens, so it
    // spans database work only.
    const DrawingPictures pictures =
        ElementPictures::Make(*m_pLayer, theApp.m_settings.BKGClr, ProductStylePictures);
    m_pLayer->WaitSnapshotWrites();
    CSQLDataSetBase &data = theApp.m_dataSet;
    return ScopedTransaction::Run(*data.m_pConnection, ScopedTransaction::Write, [&] {
        // The claim comes before the updates: unless it answers Written, the stored pictures stay
        // untouched.
        if (ClaimRecord(QStringLiteral("TBX_File"), m_strStyleTaskMID, true) !=
            DrawingRecordStamp::Claim::Written)
            return false;
        data.DaoUpdateStyleToDB(m_strStyleTaskMID, pictures.picture, pictures.thumbnail, WorkingFilePath(),
                                QString());
        if (data.m_bError)
            return false;
        const SqlParameters style(QVariantList{m_strStyleMID});
        const bool hasPicture = data.DBIsHaveRecord(
            QStringLiteral("SELECT COUNT(*) AS num FROM %1 WHERE LID = ?")
                .arg(qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture),
                                                     QStringLiteral("JqPicture"))),
            style);
        // The error is checked before the count is used, because a failed count cannot choose
        // between update and insert.
        if (data.m_bError)
            return false;
        if (hasPicture)
            data.DaoUpdateJqErpPicture(m_strStyleMID, pictures.picture, pictures.thumbnail);
        else
            data.DaoAddToJqErpPitur(AfxGuidToString(), m_strStyleMID, pictures.picture, pictures.thumbnail,
                                    theApp.m_strBranchCode, QStringLiteral("Plate"));
        return !data.m_bError && SaveColorMatching(QString());
    });
}

// A document with a key rewrites its own row under a claim; one without a key goes through the
// match picture dialog.
void CSketchloomDoc::SaveProductStyle()
{
    bool saved = false;
    if (!m_strMID.isEmpty()) {
        const DrawingPictures pictures =
            ElementPictures::Make(*m_pLayer, theApp.m_settings.BKGClr, ProductStylePictures);
        m_pLayer->WaitSnapshotWrites();
        CSQLDataSetBase &data = theApp.m_dataSet;
        saved = ScopedTransaction::Run(*data.m_pConnection, ScopedTransaction::Write, [&] {
            if (ClaimRecord(QStringLiteral("TBX_File"), m_strMID, true) != DrawingRecordStamp::Claim::Written)
                return false;
            data.DaoUpdateStyleToDB(m_strMID, pictures.picture, pictures.thumbnail, WorkingFilePath(),
                                    QString());
            return !data.m_bError;
        });
        if (!saved) {
            AnswerRefusedSave();
            return;
        }
        m_recordStamp.Keep();
    } else {
        m_pLayer->WaitSnapshotWrites();
        saved = theApp.m_pSaveDialogs &&
                theApp.m_pSaveDialogs->SaveMatchPicture(*this, WorkingFilePath()) == MatchPictureSaved;
        // The dialog is handed the document itself; only if a key is in m_strMID afterwards is
        // there a row whose stamp can be read.
        if (saved && !m_strMID.isEmpty())
            m_recordStamp.Read(*theApp.m_dataSet.m_pConnection, QStringLiteral("TBX_File"), m_strMID);
    }
    SetModifiedFlag(false);
    if (saved)
        Popup(ProgramPictures::PopupSuccess, IDS_STYLE_TASK_SAVED);
}
