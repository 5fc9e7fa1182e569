// The style reference strip (dialog 654, "款式参考图："): the reference-source pictures of the
// theme the active drawing's design task belongs to, side by side, 100 pixels a picture. A
// left click hands a picture to the element-room tool, a right click shows it large. The
// main frame reloads it when it switches the strip on; the list changes only when the theme
// did.
#pragma once

#include "ThemePictureCells.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/PanelCalls.h"

class CQoViewHost;
class PaneHost;
class QFrame;
class QLabel;
class QScrollBar;

class CDaoCankaoDlg : public CBCGPBaseLanguageDlg, public PanelCalls
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 654;
    static constexpr int LabelId = 1030;
    static constexpr int ScrollBarId = 1127;
    static constexpr int FrameId = 1302;
    static constexpr int CellWidth = 100;

    CDaoCankaoDlg(CQoViewHost &host, PaneHost &panes, QWidget *parent = nullptr);

    void RefreshStrip();

    ThemePictureCells &Cells() { return m_cells; }
    QFrame &Frame() const { return *m_frame; }
    QScrollBar &ScrollBar() const { return *m_scroll; }

protected:
    bool OnInitDialog() override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CQoViewHost &m_host;
    PaneHost &m_panes;
    QLabel *m_label;
    QScrollBar *m_scroll;
    QFrame *m_frame;
    ThemePictureCells m_cells;
};
