// The openers of stored drawing rows, one per kind of drawing.
#include "CDocTreeManagerDlg.h"

#include "FirstRowValue.h"
#include "GuideLabels.h"
#include "OpenDocuments.h"

#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QSaveFile>

namespace {

// Opens stored TBX_File rows as drawings, the kind being the number put into m_nDocType. An opener
// calls BeginOpen, which registers the row key and creates the document, and then LoadRecord,
// which answers Drawing, Blank or Refused. A blank row stays bound to its document and can still
// be filled, while a refused one is unbound and its key released. Style, theme and sheet values
// are set on the document only after the load. Queries share theApp.m_dataSet, so fields are
// copied out before the next query.
SqlParameters DocTreeManagerDlgOpenersKey(const QString &key)
{
    return SqlParameters(QVariantList{key});
}

QString RecordFileName(const QString &key)
{
    return FirstRowValue(QStringLiteral("SELECT cFileName FROM TBX_File WHERE MID = ?"),
                         QStringLiteral("cFileName"), key);
}

// The template number of the sheet, which the names of its drawings' new rows end with.
QString TemplateSheetNumber(const QString &templateKey)
{
    return FirstRowValue(QStringLiteral("SELECT cTempleteNo FROM JqTemplete WHERE MID = ?"),
                         QStringLiteral("cTempleteNo"), templateKey);
}

void RedrawMainWindow()
{
    if (CMainFrame *frame = theApp.m_pMainWnd)
        frame->update();
}

} // namespace

CSketchloomDoc *CDocTreeManagerDlg::BeginOpen(const QString &key, int type)
{
    if (!theApp.AddOpenFileName(key))
        return nullptr;
    CSketchloomDoc *document = theApp.NewDrawing();
    if (!document) {
        // The key was registered just above, so it has to be given back, or the row would count as
        // open with no document behind it.
        theApp.m_openRecordKeys.removeAll(key);
        return nullptr;
    }
    document->m_nDocType = type;
    document->m_strMID = key;
    return document;
}

// Refused covers two cases: the load failed on a row that is not blank, or it succeeded and
// UpdateTitle returned false. Both unbind the document here, so callers need no cleanup. The layer
// gets its file key only for Drawing; an opener that wants it for a blank row sets it itself.
CDocTreeManagerDlg::Loaded CDocTreeManagerDlg::LoadRecord(CSketchloomDoc &document, const QString &key,
                                                          const QString &fileName)
{
    if (!document.LoadFromDB(key, fileName, QString())) {
        if (document.m_bBlankRecord)
            return Loaded::Blank;
    } else if (document.UpdateTitle()) {
        document.Layer().SetFileKey(key);
        return Loaded::Drawing;
    }
    Unbind(document, key);
    return Loaded::Refused;
}

// The document stays open as a plain drawing of type 0. The template key is cleared as well
// because OpenTemplateDrawing sets it before seeding, which may still end here.
void CDocTreeManagerDlg::Unbind(CSketchloomDoc &document, const QString &key)
{
    document.m_nDocType = 0;
    document.m_strMID.clear();
    document.m_strTempletMID.clear();
    theApp.m_openRecordKeys.removeAll(key);
}

// An empty theme gives NoThemeKey without a query. Otherwise this runs on the shared data set, so
// callers must have read their own fields before.
QString CDocTreeManagerDlg::ThemeKey(const QString &theme)
{
    if (theme.isEmpty())
        return QLatin1String(NoThemeKey);
    return theApp.m_dataSet.GetCurStrFieldVal(
        QStringLiteral("SELECT MID FROM FashionManage WHERE cTheme = ?"), QStringLiteral("MID"),
        DocTreeManagerDlgOpenersKey(theme));
}

QString CDocTreeManagerDlg::GetTemplateStyleKey(const QString &templateKey)
{
    return FirstRowValue(QStringLiteral("SELECT StyLid FROM JqTemplete WHERE MID = ?"),
                         QStringLiteral("StyLid"), templateKey);
}

// The load result can be ignored, as nothing more is set on the document and LoadRecord has
// already unbound a refused one.
void CDocTreeManagerDlg::OpenPlainDrawing(const QString &key, const QString &)
{
    CSketchloomDoc *document = BeginOpen(key, 0);
    if (!document)
        return;
    CSQLDataSetBase &data = theApp.m_dataSet;
    data.ExecSql(QStringLiteral("SELECT cFileName, LID, cColorNo FROM TBX_File WHERE MID = ?"),
                 DocTreeManagerDlgOpenersKey(key));
    const QString fileName = data.GetFieldValue(QStringLiteral("cFileName"));
    data.Close();
    LoadRecord(*document, key, fileName);
}

void CDocTreeManagerDlg::OpenMatchDrawing(const QString &key, const QString &)
{
    if (CSketchloomDoc *document = BeginOpen(key, 10))
        LoadRecord(*document, key, RecordFileName(key));
}

void CDocTreeManagerDlg::OpenProductStyle(const QString &key, const QString &ownerKey)
{
    // Runs before BeginOpen, so the open drawings are closed even if this row then cannot be
    // opened. OnMatchEffectPicture keeps its target at type 0 to get past this step.
    CloseOpenDocuments(true);
    CSketchloomDoc *document = BeginOpen(key, 1);
    if (!document)
        return;
    // LoadRecord does not call UpdateTitle for a blank row, so the title is given before the load.
    document->SetTitle(AfxStrToUniCodeStr(IDS_PRODUCT_STYLE_DRAWING));
    const QString fileName = RecordFileName(key);
    if (LoadRecord(*document, key, fileName) == Loaded::Refused)
        return;
    // Repeats what LoadRecord did for a drawing, but is needed for a blank row, which also gets
    // this far.
    document->Layer().SetFileKey(key);
    document->m_strStyleTaskMID = key;
    CSQLDataSetBase &data = theApp.m_dataSet;
    data.ExecSql(
        QStringLiteral("SELECT cCompStyleNo, cDesignTaskMID, cTheme FROM JqBasicStyle WHERE MID = ?"),
        DocTreeManagerDlgOpenersKey(ownerKey));
    document->m_strStyleNo = data.GetFieldValue(QStringLiteral("cCompStyleNo"));
    document->m_strDesignTaskMID = data.GetFieldValue(QStringLiteral("cDesignTaskMID"));
    const QString theme = data.GetFieldValue(QStringLiteral("cTheme"));
    data.Close();
    // Comes after the close because ThemeKey starts a query of its own.
    document->m_strThemeMID = ThemeKey(theme);
    document->m_strStyleMID = ownerKey;
    document->m_strStyleFileName = fileName;
    LoadFilePanel(ProductStyleSet);
}

void CDocTreeManagerDlg::OpenSpecDrawing(const QString &key, const QString &ownerKey)
{
    OpenTemplateDrawing(key, ownerKey, 2);
}

void CDocTreeManagerDlg::OpenWorkUpDrawing(const QString &key, const QString &ownerKey)
{
    OpenTemplateDrawing(key, ownerKey, 3);
}

// Shared by the spec drawings, type 2, and the work-up drawings, type 3; ownerKey is the MID of
// the template sheet. The main window is redrawn for all three load results, but not when
// BeginOpen gives no document.
void CDocTreeManagerDlg::OpenTemplateDrawing(const QString &key, const QString &ownerKey, int type)
{
    CSketchloomDoc *document = BeginOpen(key, type);
    if (!document)
        return;
    switch (LoadRecord(*document, key, RecordFileName(key))) {
    case Loaded::Drawing:
        document->m_strTempletMID = ownerKey;
        document->m_strSheetNo = TemplateSheetNumber(ownerKey);
        // What the other kind of template drawing labels is not this drawing's own change.
        PruneGuideLabels(document->Layer(), type == 2 ? TemplateDrawing::Spec : TemplateDrawing::WorkUp);
        document->SetModifiedFlag(false);
        break;
    case Loaded::Blank: {
        // Set before the seeding on purpose: if that ends in Unbind, the template key is cleared
        // again, which a later assignment would undo.
        document->m_strTempletMID = ownerKey;
        document->m_strSheetNo = TemplateSheetNumber(ownerKey);
        const QString styleKey = GetTemplateStyleKey(ownerKey);
        if (styleKey.isEmpty())
            document->SetTitle(AfxStrToUniCodeStr(type == 2 ? IDS_SPEC_DRAWING : IDS_SEWING_DRAWING));
        else
            SeedFromStyleDrawing(*document, styleKey);
        break;
    }
    case Loaded::Refused:
        break;
    }
    RedrawMainWindow();
}

// Gives a blank template drawing the file of its style's drawing as a start. With no such row, an
// empty file, no working folder or a failed write, the document stays blank but bound to its row.
// Only a false UpdateTitle unbinds it.
void CDocTreeManagerDlg::SeedFromStyleDrawing(CSketchloomDoc &document, const QString &styleKey)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (!data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM TBX_File WHERE LID = ?"),
                             DocTreeManagerDlgOpenersKey(styleKey)))
        return;
    std::unique_ptr<MemoryStream> stream;
    data.ReadDBIStreamFile(stream, QStringLiteral("SELECT iFile, SerialNo FROM TBX_File WHERE LID = ?"),
                           QStringLiteral("iFile"), DocTreeManagerDlgOpenersKey(styleKey));
    data.Close();
    // The working folder is the one LoadFromDB took for the blank row.
    if (!stream || stream->size() == 0 || document.Layer().GetTempFolder().isEmpty())
        return;
    // A copy is needed because Unbind takes the key by reference and clears m_strMID before
    // removing the key; given the member itself, it would look for an empty key.
    const QString key = document.m_strMID;
    QSaveFile file(document.WorkingFilePath());
    // QSaveFile replaces the working file only on commit. A short write, say 100 of 300 bytes,
    // skips the commit, and the file that was there stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(stream->data()) != stream->size() || !file.commit()) {
        AfxShowMessageBox(AfxGetAppTitle(), file.errorString(), MB_OK | MB_ICONHAND);
        return;
    }
    // The layer gets the key of the blank row, not that of the style's drawing whose content it
    // now has.
    if (document.UpdateTitle())
        document.Layer().SetFileKey(key);
    else
        Unbind(document, key);
}

void CDocTreeManagerDlg::OpenProcedureDrawing(const QString &key, const QString &ownerKey)
{
    OpenChildDrawing(key, ownerKey, 4);
}

void CDocTreeManagerDlg::OpenWorkUpSubDrawing(const QString &key, const QString &ownerKey)
{
    OpenChildDrawing(key, ownerKey, 9);
}

// For type 4 the owner is a template sheet, which also supplies the sheet number; for type 9 the
// owner key is only kept as the sub-drawing's source. A blank row gets these values too.
void CDocTreeManagerDlg::OpenChildDrawing(const QString &key, const QString &ownerKey, int type)
{
    CSketchloomDoc *document = BeginOpen(key, type);
    if (!document || LoadRecord(*document, key, RecordFileName(key)) == Loaded::Refused)
        return;
    if (type == 4) {
        document->m_strTempletMID = ownerKey;
        document->m_strSheetNo = TemplateSheetNumber(ownerKey);
    } else {
        document->m_strSubSourceKey = ownerKey;
    }
}

// The style is found in two steps: the scheme row's LID names the product-style drawing's row, and
// the LID of that row names the style. If scheme S has LID P and P has LID T, the style key is T.
void CDocTreeManagerDlg::OpenColorScheme(const QString &key, const QString &, bool redrawMainWindow)
{
    CSketchloomDoc *document = BeginOpen(key, 5);
    if (!document)
        return;
    CSQLDataSetBase &data = theApp.m_dataSet;
    data.ExecSql(QStringLiteral("SELECT cFileName, LID, cColorNo FROM TBX_File WHERE MID = ?"),
                 DocTreeManagerDlgOpenersKey(key));
    // These are copied at once, since the lookups below reuse the data set and replace this
    // result.
    const QString fileName = data.GetFieldValue(QStringLiteral("cFileName"));
    const QString productStyleKey = data.GetFieldValue(QStringLiteral("LID"));
    const QString colorNo = data.GetFieldValue(QStringLiteral("cColorNo"));
    const QString styleKey = FirstRowValue(QStringLiteral("SELECT LID FROM TBX_File WHERE MID = ?"),
                                           QStringLiteral("LID"), productStyleKey);
    QString color;
    QString colorEN;
    // Without a colour number no query runs, and both colour names stay empty.
    if (!colorNo.isEmpty() &&
        data.ExecSql(QStringLiteral("SELECT cColor, cColorEN FROM JqBasicColor WHERE cColorNo = ?"),
                     DocTreeManagerDlgOpenersKey(colorNo))) {
        color = data.GetFieldValue(QStringLiteral("cColor"));
        colorEN = data.GetFieldValue(QStringLiteral("cColorEN"));
    }
    data.ExecSql(QStringLiteral("SELECT cTheme, cDesignTaskMID FROM JqBasicStyle WHERE MID = ?"),
                 DocTreeManagerDlgOpenersKey(styleKey));
    const QString theme = data.GetFieldValue(QStringLiteral("cTheme"));
    const QString designTask = data.GetFieldValue(QStringLiteral("cDesignTaskMID"));
    data.Close();
    const Loaded loaded = LoadRecord(*document, key, fileName);
    if (loaded != Loaded::Refused) {
        document->m_strSchemeLID = productStyleKey;
        document->m_strStyleMID = styleKey;
        document->m_strColorNo = colorNo;
        document->m_strColor = color;
        document->m_strColorEN = colorEN;
        document->m_strThemeMID = ThemeKey(theme);
    }
    // A blank row gets the keys and colour values above, but neither this mark nor the design
    // task.
    if (loaded == Loaded::Drawing) {
        document->m_bStyleColorAdded = 1;
        document->m_strDesignTaskMID = designTask;
    }
    // Reached after a refused load as well; only a failed BeginOpen returns earlier without the
    // redraw.
    if (redrawMainWindow)
        RedrawMainWindow();
}
