// Opening a theme plate: its picture as the one element of a theme or reference picture, or a
// material plate's picture in the fabric editing dialog and then as a new material.
#include "CDocTreeManagerDlg.h"
#include "CFilePanelBar.h"
#include "FirstRowValue.h"
#include "PictureElement.h"
#include "ThemePlateColumn.h"

#include "draw/imaging/fabric/CFabricEditDlg.h"
#include "draw/materials/CAddNewMatDlg.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DocumentFrames.h"
#include "draw/shell/GlobalHelpers.h"
#include "draw/shell/ShellMaterialContext.h"
#include "draw/views/base/ViewRegistry.h"

#include <QScopeGuard>

namespace {

constexpr int ThemePictureType = 6;
constexpr int ThemeReferenceType = 7;

CSketchloomDoc *DocumentOfTheme(const QString &themeKey)
{
    for (CSketchloomDoc *document : theApp.m_openDocuments)
        if (document->m_strThemeMID == themeKey)
            return document;
    return nullptr;
}

QByteArray PlatePicture(const QString &key, const QString &table, const QString &column)
{
    if (!IsThemePlatePictureColumn(table, column))
        return {};
    std::unique_ptr<MemoryStream> stream;
    theApp.m_dataSet.ReadDBIStreamFile(
        stream, QStringLiteral("SELECT %1 FROM FashionThemePlate WHERE MID = ?").arg(column), column,
        SqlParameters(QVariantList{key}));
    return stream ? stream->data() : QByteArray();
}

// The fabric editing dialog with the picture; after it kept the picture, the new-material
// dialog with the plate's material and the dialog's two picture texts.
void RegisterMaterial(const QString &key, const QByteArray &picture)
{
    CFabricEditDlg &fabric = CFabricEditDlg::GetInstance();
    fabric.SetPictureStream(picture);
    if (fabric.DoModal() != CFabricEditDlg::ResultSaved)
        return;
    CSQLDataSetBase &data = theApp.m_dataSet;
    const QString material = FirstRowValue(QStringLiteral("SELECT TID FROM FashionThemePlate WHERE MID = ?"),
                                           QStringLiteral("TID"), key);
    ShellMaterialContext materials;
    CAddNewMatDlg dialog(&materials);
    if (!dialog.LoadMaterial(data, material))
        return;
    dialog.m_sPlateMID = key;
    dialog.m_sPicPath = fabric.m_strPicturePath;
    dialog.m_sSourcePicPath = fabric.m_strSecondPicturePath;
    dialog.DoModal();
}

// The plate's picture as the one element of the theme or reference picture, bound to the plate
// by its key, its theme and the stamp read before the picture (a save in between is seen as
// one since the opening).
void ShowPlate(CSketchloomDoc &document, const QString &key, const QString &table, const QString &column,
               const QString &themeKey)
{
    document.m_recordStamp.Read(*theApp.m_dataSet.m_pConnection, QString::fromLatin1(ThemePlateTable), key);
    const QByteArray picture = PlatePicture(key, table, column);
    if (!picture.isEmpty())
        AddPictureElement(document.Layer(), picture);
    document.m_strBoardKey = key;
    document.m_strBoardColumn = column;
    document.m_strThemeMID = themeKey;
}

} // namespace

bool CDocTreeManagerDlg::ReopenThemePlate(CSketchloomDoc &document)
{
    const QString key = document.m_strBoardKey;
    const QString table = QString::fromLatin1(ThemePlateTable);
    if (key.isEmpty() || !IsThemePlatePictureColumn(table, document.m_strBoardColumn) ||
        !theApp.m_dataSet.DBIsHaveRecord(
            QStringLiteral("SELECT COUNT(*) AS num FROM FashionThemePlate WHERE MID = ?"),
            SqlParameters(QVariantList{key})))
        return false;
    document.Layer().ArrayEmpty();
    ShowPlate(document, key, table, document.m_strBoardColumn, document.m_strThemeMID);
    // The plate as stored is the first step of the drawing's history.
    document.StartEditHistory();
    document.SetModifiedFlag(false);
    if (ToolViewActions *view = ViewRegistry::Actions(AfxGetActiveToolView()))
        view->ZoomToFit();
    return true;
}

bool CDocTreeManagerDlg::OpenThemePlateRecord(const QString &key, const QString &table, const QString &column,
                                              const QString &kind, const QString &)
{
    if (!theApp.m_pMainWnd || !theApp.AddOpenFileName(key))
        return false;
    // The plate stays open only while a theme or reference picture shows it.
    bool shown = false;
    const auto keepOpenWhileShown = qScopeGuard([&] {
        if (!shown)
            theApp.m_openRecordKeys.removeAll(key);
    });
    const QString themeKey = FirstRowValue(QStringLiteral("SELECT LID FROM FashionThemePlate WHERE MID = ?"),
                                           QStringLiteral("LID"), key);
    if (CSketchloomDoc *open = DocumentOfTheme(themeKey)) {
        ActivateDocumentFrames(open);
        CFilePanelBar::ShowMainFrameBar();
        return true;
    }
    if (kind == QLatin1String("ThemePic") || kind == QLatin1String("ThemeReferencePic")) {
        CSketchloomDoc *document = theApp.NewDrawing();
        if (!document)
            return false;
        document->m_nDocType = kind == QLatin1String("ThemePic") ? ThemePictureType : ThemeReferenceType;
        ShowPlate(*document, key, table, column, themeKey);
        shown = true;
    } else if (kind == QLatin1String("ThemeMatPic")) {
        const QByteArray picture = PlatePicture(key, table, column);
        theApp.m_strCurMatPlateMID = key;
        theApp.m_strCurThemeMID = themeKey;
        theApp.NewDrawing();
        if (!picture.isEmpty())
            RegisterMaterial(key, picture);
    }
    CFilePanelBar::ShowMainFrameBar();
    return true;
}
