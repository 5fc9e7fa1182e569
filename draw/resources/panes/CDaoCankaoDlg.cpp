#include "CDaoCankaoDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogUnits.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/views/base/PaneHost.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>

CDaoCankaoDlg::CDaoCankaoDlg(CQoViewHost &host, PaneHost &panes, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_host(host), m_panes(panes),
      m_label(new QLabel(QStringLiteral("款式参考图："), this)),
      m_scroll(new QScrollBar(Qt::Horizontal, this)), m_frame(new QFrame(this)),
      m_cells(*this, *m_frame, *m_scroll, ThemePictureCells::Direction::Across, CellWidth)
{
    SetControlId(m_label, LabelId);
    SetControlId(m_scroll, ScrollBarId);
    SetControlId(m_frame, FrameId);
    resize(DialogUnitsX(706), DialogUnitsY(71));
    m_label->setGeometry(DialogUnitsX(7), DialogUnitsY(3), DialogUnitsX(50), DialogUnitsY(10));
    m_scroll->setGeometry(DialogUnitsX(60), DialogUnitsY(3), DialogUnitsX(624), DialogUnitsY(10));
    m_frame->setGeometry(DialogUnitsX(7), DialogUnitsY(16), DialogUnitsX(677), DialogUnitsY(46));
}

bool CDaoCankaoDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_cells.CreateThumbButtons();
    m_cells.ClearPictures();
    CSQLDataSetBase *data = ConnectedDataSet(m_host);
    m_cells.Reload(data, CurrentThemeKey(m_panes, data), ThemePictureRecords::Listing::ReferenceSources);
    m_cells.ResetScroll();
    return true;
}

void CDaoCankaoDlg::RefreshStrip()
{
    Record(QStringLiteral("RefreshStrip"));
    CSQLDataSetBase *data = ConnectedDataSet(m_host);
    m_cells.Reload(data, CurrentThemeKey(m_panes, data), ThemePictureRecords::Listing::ReferenceSources);
}

void CDaoCankaoDlg::OnControlNotify(int message, qint64 wParam, qint64)
{
    if (message == WM_THEME_PIC_CLICKED)
        m_cells.OnThumbClicked(int(wParam), m_panes);
    else if (message == WM_THEME_PIC_RCLICKED)
        m_cells.OnThumbZoom(int(wParam));
}

void CDaoCankaoDlg::resizeEvent(QResizeEvent *event)
{
    CBCGPBaseLanguageDlg::resizeEvent(event);
    for (QWidget *stretched : {static_cast<QWidget *>(m_frame), static_cast<QWidget *>(m_scroll)}) {
        QRect area = stretched->geometry();
        area.setRight(width() - 1);
        stretched->setGeometry(area);
    }
    m_cells.LayoutButtons();
}
