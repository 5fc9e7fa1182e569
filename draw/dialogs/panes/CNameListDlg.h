// The open-drawings list (dialog 437): a borderless column at the right edge of the screen,
// from y 110 down, one entry per open drawing with its title; when they do not all fit the
// entries stretch to fill the height and a scroll bar moves one drawing a step. It closes as
// soon as it loses activation.
#pragma once

#include "CPreviewThumbButton.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <vector>

class CNewPreviewDlg;
class QScrollBar;

class CNameListDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 437;
    static constexpr int ScrollBarId = 1127;
    static constexpr int FirstEntryId = 61661;
    static constexpr int ListTop = 110;

    CNameListDlg(CNewPreviewDlg &pane, QWidget *parent = nullptr);

    void SetColour(COLORREF colour);

    QScrollBar &scrollBar() const { return *m_scrollBar; }
    const std::vector<CPreviewThumbButton *> &entries() const { return m_pEntries; }
    int entryHeight() const { return m_nEntryHeight; }
    COLORREF m_crBack = 0xDDD4D0;
    unsigned m_nVisible = 0;

protected:
    bool OnInitDialog() override;
    bool event(QEvent *event) override;

private:
    void OnScroll(int position);

    CNewPreviewDlg &m_pane;
    QScrollBar *m_scrollBar;
    std::vector<CPreviewThumbButton *> m_pEntries;
    int m_nEntryHeight = 70;
};
