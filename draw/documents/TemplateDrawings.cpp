#include "TemplateDrawings.h"

#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

SqlParameters TemplateKey(const QString &key)
{
    return SqlParameters(QVariantList{key});
}

// The stored drawing a sheet's drawings start from: a drawing row of the sheet's style, its
// product-style drawing first, then the lowest key.
struct StyleDrawing
{
    bool found = false;
    QString mid;
    QString fileName;
    QString paperState;
};

StyleDrawing FindStyleDrawing(const QString &templateKey)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    StyleDrawing drawing;
    if (data.ExecSql(QStringLiteral("SELECT MID, cFileName, cPaperState FROM TBX_File WHERE LID IN "
                                    "(SELECT MID FROM JqBasicStyle WHERE cCompStyleNo = "
                                    "(SELECT cCompStyleNo FROM JqTemplete WHERE MID = ?)) "
                                    "ORDER BY CASE WHEN cFileType = 'ProductStyle' THEN 0 ELSE 1 END, MID"),
                     TemplateKey(templateKey)) &&
        !data.IsEof()) {
        drawing.found = true;
        drawing.mid = data.GetFieldValue(QStringLiteral("MID"));
        drawing.fileName = data.GetFieldValue(QStringLiteral("cFileName"));
        drawing.paperState = data.GetFieldValue(QStringLiteral("cPaperState"));
    }
    if (data.IsOpen())
        data.Close();
    return drawing;
}

} // namespace

void RefreshDocumentWindows()
{
    CMainFrame *frame = theApp.m_pMainWnd;
    if (!frame)
        return;
    frame->OnDrawingOpened();
    for (QMdiSubWindow *window : frame->mdiArea()->subWindowList())
        window->update();
}

bool MakeTemplateDrawings(const QString &templateKey, TemplateDrawingKinds kinds, QString &templetNo,
                          QString &styleName, const std::function<void()> &beforeMaking)
{
    const QString &key = templateKey;
    CSQLDataSetBase &data = theApp.m_dataSet;
    // A sheet whose row is gone since it was listed has no style either: it makes nothing,
    // without the message of a style without a drawing.
    if (!data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM JqTemplete WHERE MID = ?"),
                             TemplateKey(key)))
        return false;
    const StyleDrawing drawing = FindStyleDrawing(key);
    if (data.m_bError)
        return false;
    if (!drawing.found) {
        AfxSourcerMessageBox(IDS_NO_STYLE_DRAWING_FILE, MB_OK, 0);
        return false;
    }
    if (!data.ExecSql(
            QStringLiteral("SELECT cTempleteNo, cStyleCName, cCompStyleNo FROM JqTemplete WHERE MID = ?"),
            TemplateKey(key)) ||
        data.IsEof())
        return false;
    templetNo = data.GetFieldValue(QStringLiteral("cTempleteNo"));
    styleName = data.GetFieldValue(QStringLiteral("cStyleCName"));
    const QString styleNo = data.GetFieldValue(QStringLiteral("cCompStyleNo"));
    data.Close();
    if (beforeMaking)
        beforeMaking();

    struct Kind
    {
        bool wanted;
        int docType;
        int titlePrefix;
        CSketchloomDoc *document;
    };
    Kind made[] = {
        {kinds.spec, 2, IDS_SPEC_DRAWING_PREFIX, nullptr},
        {kinds.sewing, 3, IDS_WORKUP_DRAWING_PREFIX, nullptr},
        {kinds.process, 4, IDS_PROCEDURE_DRAWING_PREFIX, nullptr},
    };
    for (Kind &kind : made) {
        if (kind.wanted)
            kind.document = theApp.NewDrawing();
        if (!kind.document)
            continue;
        kind.document->m_strTempletMID = key;
        kind.document->m_strSheetNo = templetNo;
        kind.document->m_nDocType = kind.docType;
    }
    // Each drawing is saved into the sheet's row of its kind, under that row's stamp.
    const auto readRowStamps = [&made] {
        for (const Kind &kind : made) {
            if (kind.document)
                kind.document->ReadTemplateRowStamp();
        }
    };
    const auto title = [&templetNo, &styleName](const Kind &kind) {
        return AfxStrToUniCodeStr(kind.titlePrefix) + templetNo + QLatin1Char('_') + styleName;
    };
    // The copies keep no key of the style's row: a save of theirs must not write over the
    // style's drawing, so their first save adds the sheet's own drawing rows.
    for (const Kind &kind : {made[0], made[1]}) {
        CSketchloomDoc *document = kind.document;
        if (!document)
            continue;
        if (drawing.mid.isEmpty()) {
            readRowStamps();
            return true;
        }
        if (!document->LoadFromDB(drawing.mid, drawing.fileName, drawing.paperState) ||
            !document->UpdateTitle())
            continue;
        document->Layer().SetFileKey(drawing.mid);
        document->SetTitle(title(kind));
        document->m_strStyleNo = styleNo;
    }
    if (made[2].document)
        made[2].document->SetTitle(title(made[2]));
    readRowStamps();
    RefreshDocumentWindows();
    return true;
}
