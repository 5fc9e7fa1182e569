// Drawings on a theme plate: the storyboard (type 6), a theme's reference picture (type 7)
// and a material board (type 8). They are stored as pictures, not as drawing files.
#include "CSketchloomDoc.h"

#include "CSketchloomApp.h"
#include "DrawStrings.h"
#include "ElementPictures.h"
#include "SaveDialogs.h"

#include "guikit/ProgramPictures.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxPictures.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QImage>

namespace {

constexpr int StoryStored = 1120;

struct BoardPictures
{
    QString picture;
    QString reduced;
};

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

} // namespace

void CSketchloomDoc::MarkBoardSaved()
{
    SetModifiedFlag(false);
    m_bStoredMark = 1;
    Popup(ProgramPictures::PopupSuccess, IDS_STORYBOARD_SAVED);
}

void CSketchloomDoc::SaveStoryboard()
{
    const QString thumbnail = ElementPictures::Thumbnail(*m_pLayer, theApp.m_settings.BKGClr,
                                                         QStringLiteral("daoThumTheme.jpg"), 128);
    const BoardPictures pictures =
        MakeBoardPictures(*m_pLayer, QStringLiteral("daoTheme"), QStringLiteral("TestThumb.jpg"), 200);
    const QImage shown(pictures.reduced);
    if (shown.isNull())
        AfxShowMessageBox(QString(), QStringLiteral("error"), MB_OK);
    if (theApp.m_pSaveDialogs &&
        theApp.m_pSaveDialogs->SaveStory(shown, pictures.picture, thumbnail, m_strBoardKey) == StoryStored)
        MarkBoardSaved();
}

void CSketchloomDoc::SaveReferencePicture()
{
    const BoardPictures pictures = MakeBoardPictures(*m_pLayer, QStringLiteral("PatReference"),
                                                     QStringLiteral("ImageSLSquence.jpg"), 128);
    CSQLDataSetBase &data = theApp.m_dataSet;
    data.DaoUpdateRefence(m_strBoardKey, pictures.picture, pictures.reduced);
    if (data.m_bError)
        return;
    MarkBoardSaved();
}

void CSketchloomDoc::SaveMaterialBoard()
{
    MakeBoardPictures(*m_pLayer, QStringLiteral("MatPlate"), QStringLiteral("MatSLPlate.jpg"), 128);
}
