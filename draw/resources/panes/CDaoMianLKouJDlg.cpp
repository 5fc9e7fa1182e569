#include "CDaoMianLKouJDlg.h"

#include "ThemePictureCells.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogUnits.h"
#include "draw/dialogs/controls/CThemePicButton.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/views/base/PaneHost.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>

CDaoMianLKouJDlg::CDaoMianLKouJDlg(CQoViewHost &host, PaneHost &panes, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_host(host), m_panes(panes),
      m_leftLabel(new QLabel(QStringLiteral("面辅料"), this)),
      m_rightLabel(new QLabel(QStringLiteral("面辅料系列"), this)), m_leftFrame(new QFrame(this)),
      m_rightFrame(new QFrame(this)), m_leftScroll(new QScrollBar(Qt::Horizontal, this)),
      m_rightScroll(new QScrollBar(Qt::Horizontal, this)),
      m_drawingRow(*this, *m_leftFrame, *m_leftScroll, LeftFirstButtonId, 1),
      m_seriesRow(*this, *m_rightFrame, *m_rightScroll, RightFirstButtonId, 2)
{
    SetControlId(m_leftLabel, LeftLabelId);
    SetControlId(m_rightLabel, RightLabelId);
    SetControlId(m_leftFrame, LeftFrameId);
    SetControlId(m_rightFrame, RightFrameId);
    SetControlId(m_leftScroll, LeftScrollId);
    SetControlId(m_rightScroll, RightScrollId);
    resize(DialogUnitsX(706), DialogUnitsY(71));
    const int half = DialogUnitsX(353);
    m_leftLabel->setGeometry(DialogUnitsX(7), DialogUnitsY(3), DialogUnitsX(50), DialogUnitsY(10));
    m_rightLabel->setGeometry(half, DialogUnitsY(3), DialogUnitsX(50), DialogUnitsY(10));
    m_leftScroll->setGeometry(DialogUnitsX(57), DialogUnitsY(3), half - DialogUnitsX(57), DialogUnitsY(10));
    m_rightScroll->setGeometry(half + DialogUnitsX(50), DialogUnitsY(3), half - DialogUnitsX(50),
                               DialogUnitsY(10));
    m_leftFrame->setGeometry(0, DialogUnitsY(16), half, DialogUnitsY(46));
    m_rightFrame->setGeometry(half, DialogUnitsY(16), half, DialogUnitsY(46));
}

bool CDaoMianLKouJDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    // The buttons fit the frames as laid out for the strip's width now, shown or not.
    LayoutRows();
    m_drawingRow.CreateThumbButtons();
    m_seriesRow.CreateThumbButtons();
    LoadDrawingItems();
    return true;
}

void CDaoMianLKouJDlg::RefreshStrip()
{
    Record(QStringLiteral("RefreshStrip"));
    LoadDrawingItems();
}

void CDaoMianLKouJDlg::LoadDrawingItems()
{
    QList<StruMatStripItem> items;
    const std::optional<ActiveDrawingFacts> drawing = m_panes.ActiveDrawing();
    if (drawing && drawing->layer) {
        items = MaterialStripItems::DrawingItems(*drawing->layer);
        MaterialStripItems::AttachPictures(ConnectedDataSet(m_host), items);
    }
    m_drawingRow.SetItems(std::move(items));
    // The series row empties with the left one; its scroll position stays.
    m_seriesRow.SetItems({});
    m_seriesRow.ShowItems();
    m_drawingRow.ResetScroll();
}

void CDaoMianLKouJDlg::LoadSeries(const QString &materialId)
{
    m_seriesRow.m_selection.second = NoSeriesSelection;
    QList<StruMatStripItem> series;
    if (CSQLDataSetBase *data = ConnectedDataSet(m_host)) {
        series = MaterialStripItems::Series(*data, materialId);
        MaterialStripItems::AttachPictures(data, series);
    }
    m_seriesRow.SetItems(std::move(series));
    m_seriesRow.ResetScroll();
}

void CDaoMianLKouJDlg::OnThumbClicked(int controlId)
{
    CThemePicButton *button = m_drawingRow.ButtonOf(controlId);
    MaterialStripRow *row = &m_drawingRow;
    if (!button) {
        button = m_seriesRow.ButtonOf(controlId);
        row = &m_seriesRow;
    }
    if (!button)
        return;
    // The button's record outlives the series reload, which clears the right row's buttons.
    const int kind = button->m_nKind;
    const StruMatInfo material = button->m_matInfo;
    const COLORREF colour = button->m_crColor;
    const QByteArray picture = button->GetPicture();
    row->Select(*button);
    if (row == &m_drawingRow)
        LoadSeries(material.GetText(StruMatInfo::kMID));
    m_panes.SetToolTreeHighlight(PickedToolTreeItem);
    if (kind == StruMatStripItem::FillColour)
        m_panes.ArmColourFill(colour);
    else
        m_panes.ArmMaterialFill(material, picture);
}

void CDaoMianLKouJDlg::OnControlNotify(int message, qint64 wParam, qint64)
{
    if (message == WM_THEME_PIC_CLICKED)
        OnThumbClicked(int(wParam));
}

void CDaoMianLKouJDlg::resizeEvent(QResizeEvent *event)
{
    CBCGPBaseLanguageDlg::resizeEvent(event);
    LayoutRows();
    m_drawingRow.LayoutButtons();
    m_seriesRow.LayoutButtons();
}

void CDaoMianLKouJDlg::LayoutRows()
{
    const int middle = width() / 2;
    m_leftLabel->move(0, m_leftLabel->y());
    m_rightLabel->move(middle, m_rightLabel->y());
    m_leftFrame->setGeometry(0, m_leftFrame->y(), middle, m_leftFrame->height());
    m_rightFrame->setGeometry(middle, m_rightFrame->y(), width() - middle, m_rightFrame->height());
    m_leftScroll->setGeometry(m_leftLabel->geometry().right() + 1, m_leftScroll->y(),
                              qMax(0, middle - m_leftLabel->geometry().right() - 1), m_leftScroll->height());
    m_rightScroll->setGeometry(m_rightLabel->geometry().right() + 1, m_rightScroll->y(),
                               qMax(0, width() - m_rightLabel->geometry().right() - 1),
                               m_rightScroll->height());
}
