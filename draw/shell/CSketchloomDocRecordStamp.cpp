// The edit stamp of the row a drawing is saved into: every saver claims it in its transaction,
// and a refused save asks the user what to do once nothing of it is written.
#include "CSketchloomDoc.h"

#include "CSketchloomApp.h"
#include "DocumentDialogs.h"

#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/MessageBoxTypes.h"

namespace {

const QString DrawingRows = QStringLiteral("TBX_File");

QString RecordWord(const QString &kind)
{
    return kind == DrawingRows ? QStringLiteral("文件") : QStringLiteral("主题板");
}

// The refusal of a save ("该…已被…," first) and its question; true on Yes. Without a
// question the refusal is only told.
bool AskAfterRefusal(const QString &refusal, const QString &question)
{
    const QString text = refusal + QStringLiteral("本次保存未写入。");
    if (question.isEmpty()) {
        AfxShowMessageBox(AfxGetAppTitle(), text, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return AfxShowMessageBox(AfxGetAppTitle(), text + QStringLiteral("\r\n") + question,
                             MB_YESNO | MB_ICONQUESTION) == IDYES;
}

} // namespace

DrawingRecordStamp::Claim CSketchloomDoc::ClaimRecord(const QString &kind, const QString &key,
                                                      bool rowExpected)
{
    return m_recordStamp.Raise(*theApp.m_dataSet.m_pConnection, kind, key, theApp.m_strUserName, rowExpected);
}

void CSketchloomDoc::AnswerRefusedSave()
{
    const DrawingRecordStamp::Claim refusal = m_recordStamp.Refusal();
    m_recordStamp.ClearRefusal();
    // An automatic save leaves the question to the user's next own save.
    if (m_bAutoSave)
        return;
    if (refusal == DrawingRecordStamp::Claim::SavedByOther)
        OfferReload();
    else if (refusal == DrawingRecordStamp::Claim::Deleted)
        OfferStoreAsNew();
}

void CSketchloomDoc::OfferReload()
{
    const QString kind = m_recordStamp.Kind();
    // A theme plate is read again by the document manager that opened it; without one the
    // refusal is only told.
    const bool plate = kind != DrawingRows;
    const bool reloadable = !plate || theApp.m_pDocumentDialogs;
    if (!AskAfterRefusal(
            qelvo::ado::RecordVersions::SavedByOtherText(RecordWord(kind), m_recordStamp.RefusedBy()),
            reloadable ? QStringLiteral("是否重新打开该%1(您的修改将放弃)？").arg(RecordWord(kind))
                       : QString()))
        return;
    if (plate) {
        theApp.m_pDocumentDialogs->ReopenThemePlate(*this);
        return;
    }
    const QString key = m_recordStamp.Key();
    const QString fileName =
        theApp.m_dataSet.GetCurStrFieldVal(QStringLiteral("SELECT cFileName FROM TBX_File WHERE MID = ?"),
                                           QStringLiteral("cFileName"), SqlParameters(QVariantList{key}));
    if (LoadFromDB(key, fileName, GetDBPaperState()))
        UpdateTitle();
}

void CSketchloomDoc::OfferStoreAsNew()
{
    // A theme plate is made with its theme, not by the drawing: its loss is only told.
    const QString kind = m_recordStamp.Kind();
    if (AskAfterRefusal(
            qelvo::ado::RecordVersions::DeletedByOtherText(RecordWord(kind), m_recordStamp.RefusedBy()),
            kind == DrawingRows ? QStringLiteral("是否另存为新记录？") : QString()))
        StoreAsNewRecord();
}

void CSketchloomDoc::StoreAsNewRecord()
{
    RemoveFromOpenRecords();
    m_recordStamp.Forget();
    // The new row takes a key of its own: the deleted row's key stays with its history.
    m_pLayer->SetFileKey(AfxGuidToString());
    switch (m_nDocType) {
    case 0:
        m_strMID.clear();
        m_strFileName.clear();
        break;
    case 1:
        m_strMID.clear();
        m_strStyleTaskMID.clear();
        m_strStyleNo.clear();
        break;
    case 5:
        m_strMID = AfxGuidToString();
        break;
    default:
        m_strMID.clear();
        break;
    }
    OnFileSave();
}
