// Drawings on a theme plate: the storyboard (type 6), a theme's reference picture (type 7)
// and a material board (type 8). They are stored as pictures, not as drawing files.
#include "CSketchloomDoc.h"

#include "CSketchloomApp.h"
#include "DrawStrings.h"
#include "ElementPictures.h"
#include "FirstRowText.h"
#include "SaveDialogs.h"
#include "ShellMaterialContext.h"

#include "draw/imaging/fabric/CFabricEditDlg.h"
#include "draw/materials/CAddNewMatDlg.h"
#include "guikit/ProgramPictures.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxPictures.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/ado/ScopedTransaction.h"

#include <QImage>

namespace {

// The answer of SaveStory that counts as stored; the storyboard save treats every other answer as
// not stored.
constexpr int StoryStored = 1120;

// Paths of the two JPEG files of one board: the full picture and the smaller copy made from it.
struct BoardPictures
{
    QString picture;
    QString reduced;
};

// Each step feeds the next, so the order is fixed: the layer is rendered to an EMF, the EMF is
// converted to a JPEG, and the reduced copy is made from that JPEG. With stem "MatPlate" this
// gives MatPlate.emf, then MatPlate.jpg, then MatSLPlate.jpg at width 128.
BoardPictures MakeBoardPictures(CZqLayer &layer, const QString &stem, const QString &reducedName,
                                unsigned reducedWidth)
{
    const QString emf =
        ElementPictures::Render(layer, theApp.m_settings.BKGClr, stem + QStringLiteral(".emf"));
    BoardPictures pictures;
    pictures.picture = ElementPictures::Convert(emf, stem + QStringLiteral(".jpg"), ElementJpeg);
    pictures.reduced = ElementPictures::Reduced(pictures.picture, reducedName, reducedWidth);
    return pictures;
}

// The picture edited as a fabric; true when the fabric dialog kept it.
bool EditAsFabric(const QString &picture, bool reference, CAddNewMatDlg &material)
{
    CFabricEditDlg &fabric = CFabricEditDlg::GetInstance();
    fabric.m_strPicturePath = picture;
    if (reference)
        fabric.m_bReference = 1;
    // Any other result leaves the material dialog's fields untouched, so the callers can simply
    // skip showing it.
    if (fabric.DoModal() != CFabricEditDlg::ResultSaved)
        return false;
    material.m_bHidePlateButton = 0;
    material.m_bShowFastener = 0;
    // The path is read back from the fabric dialog instead of reusing the picture argument, so a
    // path the dialog has replaced is the one that counts.
    material.m_sPicPath = fabric.m_strPicturePath;
    material.m_sSourcePicPath = fabric.m_strSecondPicturePath;
    return true;
}

} // namespace

void CSketchloomDoc::MarkBoardSaved()
{
    // Shared end of the storyboard and reference picture saves; call it only once the picture is
    // stored, because it clears the modified flag and reports success.
    SetModifiedFlag(false);
    m_bStoredMark = 1;
    Popup(ProgramPictures::PopupSuccess, IDS_STORYBOARD_SAVED);
}

void CSketchloomDoc::SaveStoryboard()
{
    // The thumbnail is rendered from the layer on its own, at 128, while the picture shown in the
    // dialog is the 200 wide reduced copy.
    const QString thumbnail = ElementPictures::Thumbnail(*m_pLayer, theApp.m_settings.BKGClr,
                                                         QStringLiteral("daoThumTheme.jpg"), 128);
    const BoardPictures pictures =
        MakeBoardPictures(*m_pLayer, QStringLiteral("daoTheme"), QStringLiteral("TestThumb.jpg"), 200);
    const QImage shown(pictures.reduced);
    if (shown.isNull())
        AfxShowMessageBox(QString(), QStringLiteral("error"), MB_OK);
    if (!theApp.m_pSaveDialogs) // ends as a cancel of the dialog would
        return;
    // A cancelled dialog and a refused save both end here, with the drawing still marked as
    // modified.
    if (theApp.m_pSaveDialogs->SaveStory(*this, shown, pictures.picture, thumbnail, m_strBoardKey) !=
        StoryStored) {
        AnswerRefusedSave();
        return;
    }
    // Reached only after the save went through, so a cancelled or refused one never counts as the
    // last state saved here.
    m_recordStamp.Keep();
    MarkBoardSaved();
}

void CSketchloomDoc::SaveReferencePicture()
{
    // The pictures are made before the transaction starts, so rendering does not keep it open.
    const BoardPictures pictures = MakeBoardPictures(*m_pLayer, QStringLiteral("PatReference"),
                                                     QStringLiteral("ImageSLSquence.jpg"), 128);
    CSQLDataSetBase &data = theApp.m_dataSet;
    const bool stored = ScopedTransaction::Run(*data.m_pConnection, ScopedTransaction::Write, [&] {
        // Claim and update share one transaction. The row must already exist, and a claim that is
        // not Written returns false before the update runs, so another user's save is not
        // overwritten.
        if (ClaimRecord(QStringLiteral("FashionThemePlate"), m_strBoardKey, true) !=
            DrawingRecordStamp::Claim::Written)
            return false;
        data.DaoUpdateRefence(m_strBoardKey, pictures.picture, pictures.reduced);
        // A failed statement shows in the error flag; returning false then makes the whole run
        // count as not stored.
        return !data.m_bError;
    });
    if (!stored) {
        AnswerRefusedSave();
        return;
    }
    m_recordStamp.Keep();
    ShellMaterialContext materials;
    CAddNewMatDlg material(&materials);
    // The reference picture is already committed here. Cancelling either dialog gives up only the
    // fabric material, and the board is still marked as saved.
    if (EditAsFabric(pictures.picture, true, material))
        material.DoModal();
    MarkBoardSaved();
}

void CSketchloomDoc::SaveMaterialBoard()
{
    const BoardPictures pictures =
        MakeBoardPictures(*m_pLayer, QStringLiteral("MatPlate"), QStringLiteral("MatSLPlate.jpg"), 128);
    ShellMaterialContext materials;
    CAddNewMatDlg material(&materials);
    // Nothing has been looked up or stored by this method yet, so a cancelled fabric dialog simply
    // ends it.
    if (!EditAsFabric(pictures.picture, false, material))
        return;
    CSQLDataSetBase &data = theApp.m_dataSet;
    // The document knows the plate by its MID, but the material is loaded by the TID of the same
    // row, hence this lookup. An empty TID ends the save before the dialog opens.
    const QString key = FirstRowText(data, QStringLiteral("SELECT TID FROM FashionThemePlate WHERE MID = ?"),
                                     QStringLiteral("TID"), SqlParameters(QVariantList{m_strBoardKey}));
    if (key.isEmpty() || !material.LoadMaterial(data, key))
        return;
    material.DoModal();
}
