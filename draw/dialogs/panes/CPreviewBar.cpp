/*
 * Places the preview pane and the tool strip in one docking bar and passes colour changes on to
 * the pane once that is initialised.
 */
#include "CPreviewBar.h"

CPreviewBar::CPreviewBar(PaneHost &host, int controlId, const QString &caption, QWidget *strip,
                         bool stripFlag, int interfaceMode, QWidget *parent)
    : CDockingPaneBar(controlId, caption, parent), m_dlgPreview(host), m_pStrip(strip),
      m_bStripFlag(stripFlag)
{
    m_dlgPreview.Create();
    SetPane(&m_dlgPreview);
    // QWidget::setParent hides the widget, so visibility is set after it; ribbon mode then
    // overrides that choice for both.
    m_pStrip->setParent(contentArea());
    m_pStrip->setGeometry(contentArea()->rect());
    m_dlgPreview.setVisible(!stripFlag);
    m_pStrip->setVisible(stripFlag);
    if (interfaceMode == RibbonMode) {
        m_dlgPreview.hide();
        m_pStrip->hide();
    }
}

void CPreviewBar::OnSize(int cx, int cy)
{
    m_pStrip->setGeometry(0, 0, cx, cy);
    if (m_bStripFlag) {
        m_dlgPreview.hide();
        m_pStrip->show();
    }
}

void CPreviewBar::RefreshPreview(COLORREF colour)
{
    if (m_dlgPreview.isInitialised())
        m_dlgPreview.SetThumbColour(colour);
    update();
}

void CPreviewBar::ReloadColourSchemes()
{
    // This rebuild keeps the current drawing selected and in view.
    if (m_dlgPreview.isInitialised())
        m_dlgPreview.OnPreviewRebuild();
}
