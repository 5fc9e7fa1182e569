#include "CFilePanelPage.h"

#include "draw/dialogs/panes/CThumbButton.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxTexts.h"

#include <QVBoxLayout>

namespace {

// The kind of a sewing-style sub-drawing; the language file gives its text.
constexpr int SubDrawingKind = 62233;
constexpr int FilePanelPageSpecType = 2;

} // namespace

CFilePanelPage::CFilePanelPage(int templateId, QWidget *parent, int &nextThumbId)
    : CBCGPBaseLanguageDlg(templateId, parent)
{
    setWindowFlags(Qt::Widget);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    for (CThumbButton *&thumb : m_pThumbs) {
        thumb = new CThumbButton(this, 6000 + nextThumbId++);
        thumb->setMinimumSize(60, 60);
        layout->addWidget(thumb, 1);
    }
}

QString CFilePanelPage::KindText(const CSketchloomDoc &document) const
{
    if (m_strDlgId.toInt() == SubDrawingPage)
        return AfxStrToUniCodeStr(SubDrawingKind);
    return AfxStrToUniCodeStr(document.m_nDocType == FilePanelPageSpecType ? IDS_SPEC_DRAWING
                                                                           : IDS_SEWING_DRAWING);
}

void CFilePanelPage::RefreshTips()
{
    for (CThumbButton *thumb : m_pThumbs) {
        const auto *document = static_cast<const CSketchloomDoc *>(thumb->Document());
        thumb->setToolTip(document ? AfxStrToUniCodeStr(IDS_FILE_KIND_LABEL) + KindText(*document) +
                                         QLatin1Char('\n') + AfxStrToUniCodeStr(IDS_FILE_NAME_LABEL) +
                                         document->GetTitle()
                                   : QString());
    }
}
