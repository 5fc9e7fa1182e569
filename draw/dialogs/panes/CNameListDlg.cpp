#include "CNameListDlg.h"

#include "CNewPreviewDlg.h"
#include "PaneHost.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/OwnerDraw.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QScrollBar>

CNameListDlg::CNameListDlg(CNewPreviewDlg &pane, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_pane(pane), m_scrollBar(new QScrollBar(Qt::Vertical, this))
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    SetControlId(m_scrollBar, ScrollBarId);
    m_scrollBar->hide();
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &CNameListDlg::OnScroll);
}

bool CNameListDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    PaneHost &host = m_pane.Host();
    const int count = host.DrawingCount();
    QString longest;
    for (int i = 0; i < count; ++i)
        if (host.Drawing(i).title.size() > longest.size())
            longest = host.Drawing(i).title;
    const double titleWidth =
        QFontMetricsF(PixelFont(QStringLiteral("Times New Roman"), 20)).horizontalAdvance(longest);
    int width = int(m_nEntryHeight + 45 + titleWidth);
    int height = count * m_nEntryHeight;
    const QSize screen = PaneScreenSize();
    const int available = screen.height() - ListTop;
    int scrollWidth = 0;
    if (height < available) {
        m_nVisible = unsigned(count);
    } else {
        m_nVisible = unsigned(available / m_nEntryHeight);
        if (m_nVisible == 0)
            return false;
        m_nEntryHeight = available / int(m_nVisible);
        height = int(m_nVisible) * m_nEntryHeight;
        scrollWidth = m_scrollBar->sizeHint().width();
        m_scrollBar->setGeometry(width, 0, scrollWidth, height);
        m_scrollBar->setRange(0, count - int(m_nVisible));
        m_scrollBar->setSingleStep(1);
        m_scrollBar->setPageStep(1);
        m_scrollBar->setValue(0);
        m_scrollBar->show();
        width += scrollWidth;
    }
    setGeometry(screen.width() - width, ListTop, width, height);
    for (int i = 0; i < int(m_nVisible) && i * m_nEntryHeight < height; ++i) {
        auto *entry = new CPreviewThumbButton(m_pane, this, FirstEntryId + i, CPreviewThumbButton::ListEntry);
        entry->setGeometry(0, i * m_nEntryHeight, width - scrollWidth, m_nEntryHeight);
        entry->m_nDocIndex = i;
        entry->m_strTitle = host.Drawing(i).title;
        entry->SetBackColour(m_crBack);
        entry->show();
        m_pEntries.push_back(entry);
    }
    update();
    return true;
}

void CNameListDlg::SetColour(COLORREF colour)
{
    m_crBack = colour;
    for (CPreviewThumbButton *entry : m_pEntries)
        entry->SetBackColour(colour);
}

void CNameListDlg::OnScroll(int position)
{
    PaneHost &host = m_pane.Host();
    for (size_t j = 0; j < m_pEntries.size(); ++j) {
        CPreviewThumbButton *entry = m_pEntries[j];
        entry->SetBackColour(m_crBack);
        entry->m_nDocIndex = position + int(j);
        entry->m_strTitle = host.Drawing(entry->m_nDocIndex).title;
        entry->update();
    }
}

bool CNameListDlg::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        m_pane.m_bNameListShown = false;
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        done(1);
    return CBCGPBaseLanguageDlg::event(event);
}
