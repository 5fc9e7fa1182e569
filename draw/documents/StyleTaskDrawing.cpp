#include "StyleTaskDrawing.h"

#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxTexts.h"

#include <QMdiArea>

void MakeStyleTaskDrawing(CSketchloomApp &app, CSketchloomDoc &document)
{
    if (app.m_pMainWnd)
        app.m_pMainWnd->OfferCurrentTheme();
    document.UseStyleTaskFolder();
    document.SetTitle(AfxStrToUniCodeStr(IDS_PRODUCT_STYLE_DRAWING));
    if (app.m_pMainWnd) {
        app.m_pMainWnd->OnDrawingOpened();
        app.m_pMainWnd->mdiArea()->setUpdatesEnabled(true);
        app.m_pMainWnd->mdiArea()->repaint();
    }
}
