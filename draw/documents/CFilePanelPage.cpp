/*
 * Stacks two thumbnails and builds their tips from pieces that the derived pages supply through
 * KindLine and MoreLines. RefreshTips reads the document from each thumbnail, so SetDocument has
 * to come first.
 */
#include "CFilePanelPage.h"

#include "draw/dialogs/panes/CThumbButton.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxTexts.h"

CFilePanelPage::CFilePanelPage(PaneHost &host, int templateId, QWidget *parent, int &nextThumbId)
    : CBCGPBaseLanguageDlg(templateId, parent)
{
    setWindowFlags(Qt::Widget);
    for (CThumbButton *&thumb : m_pThumbs) {
        thumb = new CThumbButton(host, this, 6000 + nextThumbId++);
        thumb->setMinimumSize(60, 60);
    }
    // Room for the two thumbnails' minimum heights of 60.
    setMinimumHeight(120);
}

void CFilePanelPage::resizeEvent(QResizeEvent *event)
{
    CBCGPBaseLanguageDlg::resizeEvent(event);
    // Each thumbnail half the page high; an odd height leaves the last row uncovered.
    const int half = height() / 2;
    // At height 121 each thumbnail gets 60 rows and row 120 stays free.
    m_pThumbs[0]->setGeometry(0, 0, width(), half);
    m_pThumbs[1]->setGeometry(0, half, width(), half);
    for (CThumbButton *thumb : m_pThumbs)
        thumb->update();
}

QString CFilePanelPage::MoreLines(const CSketchloomDoc &)
{
    return QString();
}

void CFilePanelPage::RefreshTips()
{
    for (CThumbButton *thumb : m_pThumbs) {
        // The static cast relies on these thumbnails holding only CSketchloomDoc documents or
        // null; null clears the tip.
        const auto *document = static_cast<const CSketchloomDoc *>(thumb->Document());
        thumb->setToolTip(document ? AfxStrToUniCodeStr(IDS_FILE_KIND_LABEL) + KindLine(*document) +
                                         AfxStrToUniCodeStr(IDS_FILE_NAME_LABEL) + document->GetTitle() +
                                         MoreLines(*document)
                                   : QString());
    }
}
