// The preview pane (dialog 434): one thumbnail per open drawing along the bottom of the main
// frame, the newest at the right, with arrows to page when they do not all fit and a button
// that opens the list of all open drawings.
#pragma once

#include "CPreviewThumbButton.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QPointer>
#include <vector>

class CNameListDlg;
class PaneHost;

class CNewPreviewDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 434;
    static constexpr int ListButtonId = 61660;
    static constexpr int BackId = 61672;
    static constexpr int ForwardId = 61673;
    static constexpr int FirstThumbId = 120086;
    static constexpr int ThumbWidth = 120;

    explicit CNewPreviewDlg(PaneHost &host, QWidget *parent = nullptr);
    ~CNewPreviewDlg() override;

    // The number of thumbnails that fit a screen of that width: (width - 596) / 120, at least 0.
    static int FitFor(int screenWidth);

    void RebuildThumbs(int first, bool hideArrows, bool newDrawing);
    void RedrawThumbs();
    // The drawing of that index got its star mark: its thumbnail, when one is shown, shows it.
    void MarkThumb(int docIndex);
    void SetThumbColour(COLORREF colour);
    // The frame's client width changed (WM_PREVIEW_WIDTH).
    void OnPreviewWidth(int width);
    // Rebuilds the thumbnails from the first shown, the current drawing selected
    // (WM_PREVIEW_REBUILD).
    void OnPreviewRebuild();
    void OnCommand(int command);
    void CloseNameList();

    const std::vector<CPreviewThumbButton *> &thumbs() const { return m_pThumbs; }
    CPreviewThumbButton &listButton() { return m_btnList; }
    CPreviewThumbButton &backArrow() { return m_btnBack; }
    CPreviewThumbButton &forwardArrow() { return m_btnForward; }
    CNameListDlg *nameList() const;
    // The program the pane's thumbnails and list show the drawings of.
    PaneHost &Host() const { return m_host; }

    int m_nFirst = 0;
    int m_nShown = 0;
    int m_nFit = 0;
    int m_nCurrent = 0;
    bool m_bSelectPending = false;
    bool m_bRecomputeFirst = false;
    int m_nWidth = 0;
    COLORREF m_crThumb = 0xDDD4D0;
    bool m_bNameListShown = false;

protected:
    bool OnInitDialog() override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;
    // The buttons and thumbnails keep the pane's full height.
    void resizeEvent(QResizeEvent *event) override;

private:
    void UpdateArrows(bool recompute);
    void PlaceButtons();
    void OnSelected(int controlId);

    PaneHost &m_host;
    CPreviewThumbButton m_btnList;
    CPreviewThumbButton m_btnBack;
    CPreviewThumbButton m_btnForward;
    std::vector<CPreviewThumbButton *> m_pThumbs;
    QPointer<CNameListDlg> m_pNameList;
};
