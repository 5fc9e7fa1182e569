#include "CDocTreeManagerDlg.h"

#include "OpenDocuments.h"

#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DocumentFrames.h"
#include "draw/shell/GlobalHelpers.h"
#include "libs/sqldb/MessageBoxTypes.h"

bool CDocTreeManagerDlg::OpenRecord(const QString &key, const QString &table, const QString &column,
                                    const QString &kind, const QString &templateKey)
{
    CloseOpenDocuments(false);
    if (table.isEmpty() || table == QLatin1String("TBX_File"))
        OpenFileRecord(key, table, column, kind, templateKey);
    else if (table == QLatin1String("FashionThemePlate"))
        OpenThemePlateRecord(key, table, column, kind, templateKey);
    return true;
}

bool CDocTreeManagerDlg::OpenFileRecord(const QString &key, const QString &, const QString &, const QString &,
                                        const QString &templateKey)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    const SqlParameters row(QVariantList{key});
    if (!data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM TBX_File WHERE MID = ?"), row))
        return false;
    data.ExecSql(QStringLiteral("SELECT cFileType, LID FROM TBX_File WHERE MID = ?"), row);
    const QString fileType = data.GetFieldValue(QStringLiteral("cFileType"));
    const QString ownerKey = data.GetFieldValue(QStringLiteral("LID"));
    data.Close();
    if (fileType == QLatin1String("ProductStyle")) {
        CSketchloomDoc *style = OpenProductStyleSet(key, ownerKey, templateKey);
        if (IsOpenDocument(style))
            ActivateDocumentFrames(style);
    } else if (fileType == QLatin1String("Spec") || fileType == QLatin1String("WorkUp")) {
        if (fileType == QLatin1String("Spec"))
            OpenSpecDrawing(key, ownerKey);
        else
            OpenWorkUpDrawing(key, ownerKey);
        CSketchloomDoc *drawing = AfxGetActiveDoc();
        if (drawing)
            drawing->Layer().SetReadyFlag(0);
        AddRecordPictureElement(key);
        OpenCompanionDrawings(key, ownerKey, fileType);
        if (IsOpenDocument(drawing)) {
            drawing->Layer().SetReadyFlag(1);
            ActivateDocumentFrames(drawing);
        }
    } else if (fileType == QLatin1String("Procedure")) {
        OpenProcedureDrawing(key, ownerKey);
    } else if (fileType == QLatin1String("Color")) {
        OpenRelatedDocuments(key, ownerKey, ColorSchemeSet, templateKey);
    } else {
        OpenPlainDrawing(key, ownerKey);
    }
    return true;
}

void CDocTreeManagerDlg::ShowProgressBar(bool show, int range)
{
    if (CMainFrame *frame = theApp.m_pMainWnd)
        frame->ShowProgressBar(show, range);
}

void CDocTreeManagerDlg::SetProgressPos(int position)
{
    if (CMainFrame *frame = theApp.m_pMainWnd)
        frame->SetProgressPos(position);
}

CSketchloomDoc *CDocTreeManagerDlg::OpenProductStyleSet(const QString &key, const QString &ownerKey,
                                                        const QString &templateKey)
{
    OpenProductStyle(key, ownerKey);
    CSketchloomDoc *style = AfxGetActiveDoc();
    if (style)
        style->Layer().SetReadyFlag(0);
    OpenRelatedDocuments(key, ownerKey, ProductStyleSet, templateKey);
    if (!IsOpenDocument(style))
        return nullptr;
    style->Layer().SetReadyFlag(1);
    return style;
}
