// The preview bar (61658): carries the preview pane (dialog 434) and the preview tool strip
// (dialog 137), both filling it, and shows one of them: the strip when the strip flag is
// set, else the pane; neither in ribbon mode (interface mode 2), the program's mode.
#pragma once

#include "CDockingPaneBar.h"
#include "CNewPreviewDlg.h"

class CPreviewBar : public CDockingPaneBar
{
    Q_OBJECT

public:
    static constexpr int RibbonMode = 2;

    // The bar takes the strip as its own.
    CPreviewBar(PaneHost &host, int controlId, const QString &caption, QWidget *strip, bool stripFlag,
                int interfaceMode, QWidget *parent = nullptr);

    CNewPreviewDlg &previewPane() { return m_dlgPreview; }
    QWidget &strip() { return *m_pStrip; }
    // A new look's colour for the pane's thumbnails.
    void RefreshPreview(COLORREF colour);
    // The style's colour schemes changed: the pane rebuilds its thumbnails, which show each
    // drawing in its own colour.
    void ReloadColourSchemes();

protected:
    void OnSize(int cx, int cy) override;

private:
    CNewPreviewDlg m_dlgPreview;
    QWidget *m_pStrip;
    bool m_bStripFlag;
};
