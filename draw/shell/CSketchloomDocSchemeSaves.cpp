// Colour schemes (type 5): the scheme's drawing row, its colour in the style's colour list
// and the colour-matching demand rows of its colour, for one document or for every open
// document of the scheme, in one transaction.
#include "CSketchloomDoc.h"

#include "CSketchloomApp.h"
#include "DrawStrings.h"
#include "ElementPictures.h"

#include "guikit/ProgramPictures.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxPictures.h"
#include "platform/ado/ScopedTransaction.h"

namespace {

// A colour scheme is saved in three steps that StoreColorScheme chains: its drawing row, its
// colour in JqStyleColor and its material demand. SaveColorSchemes runs them for each document of
// a list in one transaction, so one failure undoes the whole list. Flags, stamps and messages are
// settled after the transaction, when its outcome is known.
const DrawingPictureNames SchemePictures = {QStringLiteral("daoColor.emf"), QStringLiteral("daoColor.jpg"),
                                            ElementJpeg, QStringLiteral("SLdaoColor.jpg"), 128};

} // namespace

bool CSketchloomDoc::SaveColorSchemeRecord()
{
    // The working file goes into the row below, so snapshot writes still under way must finish
    // first.
    m_pLayer->WaitSnapshotWrites();
    const QString file = WorkingFilePath();
    const DrawingPictures pictures =
        ElementPictures::Make(*m_pLayer, theApp.m_settings.BKGClr, SchemePictures);
    CSQLDataSetBase &data = theApp.m_dataSet;
    const QString userName = data.DaoGetUserNameWCode(theApp.m_strUserCode);
    // Decides between updating the row and adding one, and tells the claim whether a row is
    // expected.
    const bool exists =
        data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM TBX_File WHERE MID = ?"),
                            SqlParameters(QVariantList{m_strMID}));
    if (data.m_bError ||
        ClaimRecord(QStringLiteral("TBX_File"), m_strMID, exists) != DrawingRecordStamp::Claim::Written)
        return false;
    if (exists)
        data.DaoUpdateCrSchemesToDB(m_strMID, pictures.thumbnail, pictures.picture, file);
    else
        data.DaoAddCrSchemesToDB(m_strSchemeFileName, m_strMID, m_strSchemeLID, file, pictures.picture,
                                 pictures.thumbnail, QStringLiteral("Draw"), m_strColorNo, userName, userName,
                                 userName, QLatin1String(NewRowBranchCode), QStringLiteral("Color"));
    return !data.m_bError;
}

bool CSketchloomDoc::AddStyleColor()
{
    // The colour is inserted once per document; without this test each later save would add
    // another JqStyleColor row with a new key.
    if (m_bStyleColorAdded)
        return true;
    CSQLDataSetBase &data = theApp.m_dataSet;
    data.ExecSql(QStringLiteral("INSERT INTO JqStyleColor (MID, LID, cColorNo, cColor, cColorEn, iSerialNo, "
                                "iColType) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 SqlParameters(QVariantList{AfxGuidToString(), m_strStyleMID, m_strColorNo, m_strColor,
                                            m_strColorEN, AfxAtoI(m_strColorSerial), m_nColorType}));
    if (data.m_bError)
        return false;
    // Marked as pending because the transaction may still fail. SaveColorSchemes turns it into
    // m_bStyleColorAdded on success.
    m_bPendingStyleColor = 1;
    return true;
}

bool CSketchloomDoc::StoreColorScheme()
{
    // The steps stop at the first failure, so a refused claim on the drawing row keeps the colour
    // and demand rows from being touched.
    return SaveColorSchemeRecord() && AddStyleColor() && SaveClothColorMatching();
}

void CSketchloomDoc::SaveColorScheme()
{
    SaveColorSchemes({this});
}

void CSketchloomDoc::SaveLinkedColorSchemes()
{
    QList<CSketchloomDoc *> scheme;
    for (CSketchloomDoc *document : theApp.m_openDocuments) {
        // Schemes belong together when they share m_strSchemeLID, the key of the drawing they were
        // copied from.
        if (document->m_nDocType == 5 && document->m_strSchemeLID == m_strSchemeLID)
            scheme << document;
    }
    SaveColorSchemes(scheme);
}

void CSketchloomDoc::SaveColorSchemes(const QList<CSketchloomDoc *> &documents)
{
    CSketchloomDoc *refused = nullptr;
    const bool stored =
        ScopedTransaction::Run(*theApp.m_dataSet.m_pConnection, ScopedTransaction::Write, [&] {
            for (CSketchloomDoc *document : documents) {
                if (!document->StoreColorScheme()) {
                    // Remembered so that the question goes to the document that failed, as each
                    // holds its own record stamp.
                    refused = document;
                    return false;
                }
            }
            return true;
        });
    for (CSketchloomDoc *document : documents) {
        // If a list of three fails at the third, the colours inserted for the first two are undone
        // too. Their added flags stay unset, and the next save inserts them again.
        if (stored && document->m_bPendingStyleColor)
            document->m_bStyleColorAdded = 1;
        document->m_bPendingStyleColor = 0;
        if (stored) {
            document->m_recordStamp.Keep();
            document->MarkSaved();
        }
    }
    if (stored)
        Popup(ProgramPictures::PopupSuccess, IDS_SCHEME_SAVED);
    else if (refused)
        refused->AnswerRefusedSave();
}
