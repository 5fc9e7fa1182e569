// The matching effect picture: the style's product-style drawing and its matching drawings
// side by side, each as one part of a new drawing.
#include "CDocTreeManagerDlg.h"
#include "OpenDocuments.h"

#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DocumentFrames.h"
#include "draw/shell/DrawStrings.h"
#include "draw/shell/GlobalHelpers.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxTexts.h"

CSketchloomDoc *CDocTreeManagerDlg::OpenedSource(const QString &key, const QString &ownerKey)
{
    const QList<CSketchloomDoc *> before = theApp.m_openDocuments;
    OpenProductStyle(key, ownerKey);
    CSketchloomDoc *source = AfxGetActiveDoc();
    return source && !before.contains(source) ? source : nullptr;
}

void CDocTreeManagerDlg::OnMatchEffectPicture()
{
    QString title = AfxStrToUniCodeStr(IDS_EFFECT_PICTURE) + QLatin1Char('(');
    CSketchloomDoc *target = theApp.NewDrawing();
    if (!target)
        return;
    // The target stays a plain drawing while the sources open: the product-style opener closes
    // every open drawing of a stored type first.
    if (CSketchloomDoc *source = OpenedSource(FileKey(1), OwnerKey(1))) {
        AddDrawingAsPart(target, source, FileKey(1));
        title += source->m_strStyleNo;
        CloseDocument(source);
    }
    title += QLatin1Char(')');
    const std::map<QString, QString> matches = m_matchMap;
    for (const auto &[key, ownerKey] : matches) {
        if (CSketchloomDoc *source = OpenedSource(key, ownerKey)) {
            AddDrawingAsPart(target, source, key);
            CloseDocument(source);
        }
    }
    if (!IsOpenDocument(target))
        return;
    target->m_nDocType = 10;
    target->Layer().DaoSaveTempFile();
    target->SetTitle(title);
    done(ResultOpened);
}

bool CDocTreeManagerDlg::AddDrawingAsPart(CSketchloomDoc *target, CSketchloomDoc *source,
                                          const QString &sourceKey)
{
    CMainFrame *frame = theApp.m_pMainWnd;
    return frame && frame->AddDocumentAsPart(target, source, sourceKey);
}
