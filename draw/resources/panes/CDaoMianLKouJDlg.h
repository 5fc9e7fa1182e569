// The fabrics and trims strip (dialog 659): on the left the materials and fill colours the
// active drawing uses, on the right the series of the material picked last. A pick arms the
// basic fill with a colour or the texture fill with a material, so that the next click on a
// fill region lays it in. The main frame refreshes the left row when it shows the strip.
#pragma once

#include "MaterialStripRow.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/PanelCalls.h"

class CQoViewHost;
class PaneHost;
class QFrame;
class QLabel;
class QScrollBar;

class CDaoMianLKouJDlg : public CBCGPBaseLanguageDlg, public PanelCalls
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 659;
    static constexpr int LeftLabelId = 1243;
    static constexpr int RightLabelId = 1244;
    static constexpr int LeftFrameId = 1313;
    static constexpr int RightFrameId = 1314;
    static constexpr int LeftScrollId = 1127;
    static constexpr int RightScrollId = 1364;
    static constexpr int LeftFirstButtonId = 120088;
    static constexpr int RightFirstButtonId = 130088;
    // The series selection's source index after a new series.
    static constexpr int NoSeriesSelection = 99;
    // The tool tree's highlight after a pick, as the other library panes leave it.
    static constexpr int PickedToolTreeItem = 60;

    CDaoMianLKouJDlg(CQoViewHost &host, PaneHost &panes, QWidget *parent = nullptr);

    // The left row again from the active drawing; the series row emptied.
    void RefreshStrip();
    // Message 2036 of a button: the pick of its item.
    void OnThumbClicked(int controlId);

    MaterialStripRow &DrawingRow() { return m_drawingRow; }
    MaterialStripRow &SeriesRow() { return m_seriesRow; }

protected:
    bool OnInitDialog() override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CQoViewHost &m_host;
    PaneHost &m_panes;
    // Labels, scroll bars and frames split at the middle of the strip.
    void LayoutRows();
    void LoadDrawingItems();
    void LoadSeries(const QString &materialId);

    QLabel *m_leftLabel;
    QLabel *m_rightLabel;
    QFrame *m_leftFrame;
    QFrame *m_rightFrame;
    QScrollBar *m_leftScroll;
    QScrollBar *m_rightScroll;
    MaterialStripRow m_drawingRow;
    MaterialStripRow m_seriesRow;
};
