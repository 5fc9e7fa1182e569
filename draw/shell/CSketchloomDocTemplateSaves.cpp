// The drawings of a template sheet: the size, sewing-style and process-flow drawings (types
// 2, 3, 4) with their size chart and work-up rows, the linked save of a sheet's open drawings
// and the sub-drawings cut out of a sewing-style drawing (type 9). Each save is one
// transaction; the drawings count as saved only after its commit.
#include "CSketchloomDoc.h"

#include "CSketchloomApp.h"
#include "DrawStrings.h"
#include "ElementPictures.h"
#include "FirstRowText.h"

#include "guikit/ProgramPictures.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxPictures.h"
#include "libs/sqldb/AfxTexts.h"
#include "platform/ado/ScopedTransaction.h"

namespace {

// Ties a document type to the cFileType its row is stored under and to the text put before the
// sheet number in the row's file name.
struct TemplateKind
{
    int docType;
    const char *fileType;
    int descriptionText;
};

const TemplateKind TemplateKinds[] = {
    {2, "Spec", IDS_SPEC_DRAWING_PREFIX},
    {3, "WorkUp", IDS_WORKUP_DRAWING_PREFIX},
    {4, "Procedure", IDS_PROCEDURE_DRAWING_PREFIX},
};

// A template save that could not be begun or committed is told as the database library
// tells a failed statement.
void ReportFailedTransaction(qelvo::ado::Connection &connection)
{
    theApp.m_dataSet.TransactionFailed(connection);
}

// Points into the static table, so the result needs no release. Null means the type has no
// template row, and callers skip such a document rather than fail.
const TemplateKind *KindOf(int docType)
{
    for (const TemplateKind &kind : TemplateKinds) {
        if (kind.docType == docType)
            return &kind;
    }
    return nullptr;
}

// The single save's pictures: the picture PNG-encoded under its ".jpg" name.
const DrawingPictureNames SinglePictures = {QStringLiteral("daoTemplete.emf"),
                                            QStringLiteral("daoTemplete.jpg"), ElementPng,
                                            QStringLiteral("sldaoTemplete.jpg"), 128};

// Numbers the file names by the drawing's place in the linked save, so the drawings do not share
// names: index 1 gives dao1.emf, dao1.jpg and sldao1.jpg.
DrawingPictureNames LinkedPictures(int index)
{
    const QString number = QString::number(index);
    return {QStringLiteral("dao") + number + QStringLiteral(".emf"),
            QStringLiteral("dao") + number + QStringLiteral(".jpg"), ElementJpeg,
            QStringLiteral("sldao") + number + QStringLiteral(".jpg"), 128};
}

// The edit-log marks of documents, put back unless the save they log was committed.
class EditLogMarks
{
public:
    // Copies the marks before the transaction starts, because storing a row may write the edit
    // log. The documents are not owned and must outlive this object.
    explicit EditLogMarks(const QList<CSketchloomDoc *> &documents)
    {
        for (CSketchloomDoc *document : documents)
            m_marks.append({document, document->m_strLastLogTime, document->m_lastLogTime});
    }
    // Without Keep the marks go back to their copies, so a document does not remember a log entry
    // that was rolled back with its save.
    ~EditLogMarks()
    {
        if (m_kept)
            return;
        for (const Mark &mark : m_marks) {
            mark.document->m_strLastLogTime = mark.text;
            mark.document->m_lastLogTime = mark.time;
        }
    }
    void Keep() { m_kept = true; }

private:
    struct Mark
    {
        CSketchloomDoc *document;
        QString text;
        QDateTime time;
    };
    QList<Mark> m_marks;
    bool m_kept = false;
};

} // namespace

// Finds the row a drawing is to be stored in: its own key if that row still exists, otherwise the
// earliest made drawing of the same sheet and file type. An empty result means no row was found or
// a query failed; m_bError tells the two apart.
QString CSketchloomDoc::FindTemplateRow(const QString &templetMID, const QString &fileType)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (!m_strMID.isEmpty()) {
        if (data.DBIsHaveRecord(
                QStringLiteral("SELECT COUNT(*) AS num FROM TBX_File WHERE MID = ? AND cType = 'Draw'"),
                SqlParameters(QVariantList{m_strMID})))
            return m_strMID;
        // The error is the count's own; an earlier statement's does not stop this save.
        if (data.m_bError)
            return QString();
    }
    // ReadTemplateRowStamp picks its row with the same conditions and order. The two must stay
    // alike, or the stamp would belong to another row than the one saved.
    return FirstRowText(data,
                        QStringLiteral("SELECT MID FROM TBX_File WHERE LID = ? AND cFileType = ? AND "
                                       "cType = 'Draw' ORDER BY tMakeDate"),
                        QStringLiteral("MID"), SqlParameters(QVariantList{templetMID, fileType}));
}

// Adds or updates one TBX_File row inside the caller's transaction. An empty rowKey asks for a new
// row under row.mid and receives that key; a filled one names the row to update, and then lid,
// file type, file name and the sheet and style numbers are not written.
bool CSketchloomDoc::StoreDrawingRow(const DrawingRowValues &row, const DrawingPictures &pictures,
                                     QString &rowKey)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    m_pLayer->WaitSnapshotWrites();
    const QString file = WorkingFilePath();
    const QString userName = data.DaoGetUserNameWCode(theApp.m_strUserCode);
    if (data.m_bError)
        return false;
    // The last argument tells the claim whether the row is expected to exist already. It has to
    // come before rowKey is filled below, which would hide the difference.
    if (ClaimRecord(QStringLiteral("TBX_File"), rowKey.isEmpty() ? row.mid : rowKey, !rowKey.isEmpty()) !=
        DrawingRecordStamp::Claim::Written)
        return false;
    if (rowKey.isEmpty()) {
        rowKey = row.mid;
        data.DaoAddStyleToDB(row.mid, row.lid, pictures.picture, pictures.thumbnail, file,
                             QStringLiteral("Draw"), row.fileType, row.fileName,
                             QLatin1String(NewRowBranchCode), theApp.m_strUserCode, row.sheetNo, userName,
                             row.styleNo, QLatin1String(CSketchloomApp::DrawingExtension), QString());
        return !data.m_bError;
    }
    data.DaoUpdateStyleToDB(rowKey, pictures.picture, pictures.thumbnail, file, userName);
    if (data.m_bError)
        return false;
    // The bound row is in progress again, modified at the server's time, and its editing
    // span is logged as an in-place save logs it.
    data.ExecSql(QStringLiteral("UPDATE TBX_File SET cPaperState = '1', tModifyDate = ? WHERE MID = ?"),
                 SqlParameters(QVariantList{data.m_pConnection->serverTime(), rowKey}));
    // Only the row this document is bound to gets an edit log. A document that found its row by
    // sheet and type still has an empty m_strMID and leaves here.
    if (data.m_bError || rowKey != m_strMID)
        return !data.m_bError;
    // No log time yet means this document has no entry to extend, so one is added; later saves
    // update it.
    if (m_strLastLogTime.isEmpty())
        AddEditLog(QStringLiteral("2"), QString(), 0);
    else
        UpdateEditLog(QStringLiteral("4"), QString());
    return !data.m_bError;
}

// Stores this document's drawing under the keys and numbers of the given sheet, which in a linked
// save may be another open document. It must run inside a transaction, as the drawing row and the
// chart or work-up rows belong together.
bool CSketchloomDoc::StoreTemplateDrawing(CSketchloomDoc &sheet, const DrawingPictures &pictures,
                                          const QString &picturePath)
{
    const TemplateKind *kind = KindOf(m_nDocType);
    if (!kind)
        return true;
    DrawingRowValues row;
    // Used only if no existing row is found; otherwise the new key is dropped.
    row.mid = AfxGuidToString();
    row.lid = sheet.m_strTempletMID;
    row.fileType = QLatin1String(kind->fileType);
    row.fileName = AfxStrToUniCodeStr(kind->descriptionText) + sheet.m_strSheetNo;
    row.sheetNo = sheet.m_strSheetNo;
    row.styleNo = sheet.m_strStyleNo;
    QString rowKey = FindTemplateRow(row.lid, row.fileType);
    // The row the drawing was opened from is gone: its claim tells so, no new row is added.
    if (rowKey.isEmpty())
        rowKey = m_recordStamp.Key();
    // A failed lookup also gives an empty key, so the error flag is tested before that could be
    // taken for a new drawing.
    if (theApp.m_dataSet.m_bError || !StoreDrawingRow(row, pictures, rowKey))
        return false;
    // The key waits here instead of in m_strMID until the commit, so a rollback does not leave the
    // document bound to a row that was never stored. BindSavedRow moves it over.
    m_strPendingKey = rowKey;
    // Type 2 also rewrites the size chart and type 3 the label rows; type 4 has nothing beyond its
    // drawing row.
    if (m_nDocType == 2)
        return SaveSpecsToMeasure(sheet.m_strTempletMID);
    if (m_nDocType == 3) {
        // The sheet's sewing tab lists these rows: its editor, if it read them before, is
        // refused rather than saving over them.
        return SaveLabelsToWorkUpGuide(rowKey, picturePath, *this) &&
               (sheet.m_strTempletMID.isEmpty() ||
                qelvo::ado::RecordVersions::RaiseAny(*theApp.m_dataSet.m_pConnection,
                                                     QStringLiteral("WorkUpGuide"), sheet.m_strTempletMID,
                                                     theApp.m_strUserName));
    }
    return true;
}

// Saves one drawing with the document acting as its own sheet, so its own template key and numbers
// go into the row.
void CSketchloomDoc::SaveTemplateDrawing()
{
    if (!IsModified())
        return;
    const DrawingPictures pictures =
        ElementPictures::Make(*m_pLayer, theApp.m_settings.BKGClr, SinglePictures);
    bool stored = false;
    {
        // The inner block ends the marks' life before the refusal is answered, so the log marks
        // are already put back by then.
        EditLogMarks marks({this});
        stored = ScopedTransaction::Run(
            *theApp.m_dataSet.m_pConnection, ScopedTransaction::Write,
            [&] {
                return StoreTemplateDrawing(*this, pictures, pictures.picture) &&
                       SaveColorMatching(m_strTempletMID);
            },
            ReportFailedTransaction);
        if (stored)
            marks.Keep();
    }
    if (!stored) {
        AnswerRefusedSave();
        return;
    }
    BindSavedRow();
    Popup(ProgramPictures::PopupSuccess, IDS_TEMPLATE_TASK_SAVED);
}

// Saves the open drawings of this document's sheet together: either all of them are stored and
// bound, or none is.
void CSketchloomDoc::SaveLinkedTemplateDrawings()
{
    QList<CSketchloomDoc *> sheetDocuments;
    for (CSketchloomDoc *document : theApp.m_openDocuments) {
        // Takes at most three documents, in the order of the open list. The position in this list
        // also numbers the picture files.
        if (sheetDocuments.size() < 3 && document->m_strTempletMID == m_strTempletMID &&
            document->m_nDocType < 5)
            sheetDocuments << document;
    }
    QList<CSketchloomDoc *> written;
    CSketchloomDoc *refused = nullptr;
    bool stored = false;
    {
        EditLogMarks marks(sheetDocuments);
        stored = ScopedTransaction::Run(
            *theApp.m_dataSet.m_pConnection, ScopedTransaction::Write,
            [&] {
                // The first refusal ends the loop, and the false it returns undoes the drawings
                // already written in this transaction.
                for (int j = 0; j < sheetDocuments.size() && !refused; ++j) {
                    CSketchloomDoc &document = *sheetDocuments.at(j);
                    if (!KindOf(document.m_nDocType))
                        continue;
                    const DrawingPictures pictures =
                        ElementPictures::Make(document.Layer(), theApp.m_settings.BKGClr, LinkedPictures(j));
                    if (document.StoreTemplateDrawing(*this, pictures, pictures.picture))
                        written << &document;
                    else
                        refused = &document;
                }
                return !refused;
            },
            ReportFailedTransaction);
        if (stored)
            marks.Keep();
    }
    if (!stored) {
        // If each drawing was stored but the begin or commit failed, refused is still null and
        // ReportFailedTransaction has already told the failure.
        if (refused)
            refused->AnswerRefusedSave();
        return;
    }
    // Binding waits for the commit, because a later drawing could still have undone an earlier
    // one.
    for (CSketchloomDoc *document : written)
        document->BindSavedRow();
    Popup(ProgramPictures::PopupSuccess, IDS_TEMPLATE_TASK_SAVED);
}

// Saves a sub-drawing under the file key its layer carries, with the source drawing's key as the
// row's LID. The key is known beforehand, so no search by sheet and type is needed.
void CSketchloomDoc::SaveSubDrawing()
{
    if (!IsModified())
        return;
    const DrawingPictures pictures =
        ElementPictures::Make(*m_pLayer, theApp.m_settings.BKGClr, SinglePictures);
    DrawingRowValues row;
    row.mid = m_pLayer->GetFileKey();
    row.lid = m_strSubSourceKey;
    row.fileType = QStringLiteral("Workup_Sub");
    row.fileName = m_pLayer->GetFileName();
    row.sheetNo = m_strSheetNo;
    row.styleNo = m_strStyleNo;
    bool stored = false;
    {
        EditLogMarks marks({this});
        CSQLDataSetBase &data = theApp.m_dataSet;
        // Declared outside the transaction because the key that StoreDrawingRow leaves in it is
        // still needed after the commit.
        QString rowKey;
        stored = ScopedTransaction::Run(
            *data.m_pConnection, ScopedTransaction::Write,
            [&] {
                // An existing row is updated; an empty key makes StoreDrawingRow add one under
                // row.mid, which is the same file key.
                rowKey =
                    data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM TBX_File WHERE MID = ?"),
                                        SqlParameters(QVariantList{row.mid}))
                        ? row.mid
                        : QString();
                return !data.m_bError && StoreDrawingRow(row, pictures, rowKey);
            },
            ReportFailedTransaction);
        if (stored) {
            marks.Keep();
            m_strPendingKey = rowKey;
        }
    }
    if (!stored) {
        AnswerRefusedSave();
        return;
    }
    BindSavedRow();
    Popup(ProgramPictures::PopupSuccess, IDS_TEMPLATE_TASK_SAVED);
}

// Completes a committed save and must not run before the commit: it binds the document, keeps the
// claimed stamp and marks the drawing saved.
void CSketchloomDoc::BindSavedRow()
{
    // A document that already has a key keeps it; the pending key binds only one that had none.
    if (m_strMID.isEmpty() && !m_strPendingKey.isEmpty())
        m_strMID = m_strPendingKey;
    m_strPendingKey.clear();
    m_recordStamp.Keep();
    MarkSaved();
}

// Reads the stamp of the row a later template save would find by sheet and type.
// StoreTemplateDrawing falls back on this stamp's key when that row can no longer be found.
void CSketchloomDoc::ReadTemplateRowStamp()
{
    const TemplateKind *kind = KindOf(m_nDocType);
    if (!kind || !theApp.m_dataSet.m_pConnection)
        return;
    const QString row = FirstRowText(
        theApp.m_dataSet,
        QStringLiteral("SELECT MID FROM TBX_File WHERE LID = ? AND cFileType = ? "
                       "AND cType = 'Draw' ORDER BY tMakeDate"),
        QStringLiteral("MID"), SqlParameters(QVariantList{m_strTempletMID, QLatin1String(kind->fileType)}));
    m_recordStamp.Read(*theApp.m_dataSet.m_pConnection, QStringLiteral("TBX_File"), row);
}
