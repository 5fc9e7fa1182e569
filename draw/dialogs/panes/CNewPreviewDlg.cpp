/*
 * Lays the open drawings out as a row of thumbnails that starts near the right edge and grows to
 * the left in order of drawing index. RebuildThumbs throws the row away and makes it anew; paging,
 * a width change or a closed drawing set the pane's state first and then call it. m_bSelectPending
 * asks the next rebuild to mark m_nCurrent as selected, and m_bRecomputeFirst lets it move
 * m_nFirst until that drawing is in view. Thumbnails report back through OnControlNotify.
 */
#include "CNewPreviewDlg.h"

#include "CNameListDlg.h"
#include "PaneHost.h"

#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/dialogs/controls/OwnerDraw.h"

namespace {

constexpr int ArrowWidth = 13;

} // namespace

CNewPreviewDlg::CNewPreviewDlg(PaneHost &host, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_host(host),
      m_btnList(*this, this, ListButtonId, CPreviewThumbButton::ListButton),
      m_btnBack(*this, this, BackId, CPreviewThumbButton::BackArrow),
      m_btnForward(*this, this, ForwardId, CPreviewThumbButton::ForwardArrow)
{
    // These three buttons act through clicked; a thumbnail handles its press itself and reports by
    // control message.
    for (CPreviewThumbButton *button : {&m_btnList, &m_btnBack, &m_btnForward})
        connect(button, &QAbstractButton::clicked, this, [this, button] { OnCommand(button->m_nCtrlId); });
}

CNewPreviewDlg::~CNewPreviewDlg()
{
    // The list is made with this pane as an argument, so it is closed before the pane's members
    // go.
    CloseNameList();
}

CNameListDlg *CNewPreviewDlg::nameList() const
{
    return m_pNameList;
}

int CNewPreviewDlg::FitFor(int screenWidth)
{
    // A screen 1920 wide gives 1324 / 120 = 11; a width of 476 gives -1, which max turns into 0.
    return std::max(0, (screenWidth - 596) / ThumbWidth);
}

bool CNewPreviewDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    // PlaceButtons reads m_nWidth, so the width is set first. It stays the screen's until
    // OnPreviewWidth brings another.
    m_nWidth = PaneScreenSize().width();
    PlaceButtons();
    m_btnForward.setGeometry(5, 0, ArrowWidth, height());
    m_btnList.show();
    m_btnBack.hide();
    m_btnForward.hide();
    m_nFit = FitFor(PaneScreenSize().width());
    SetThumbColour(0xDDD4D0);
    return true;
}

void CNewPreviewDlg::PlaceButtons()
{
    // The rightmost thumbnail ends at m_nWidth - 578 (-698 + 120). The back arrow takes the 13
    // pixels after it and the list button the next 13.
    m_btnList.setGeometry(m_nWidth - 565, 0, ArrowWidth, height());
    m_btnBack.setGeometry(m_nWidth - 578, 0, ArrowWidth, height());
}

void CNewPreviewDlg::RebuildThumbs(int first, bool hideArrows, bool newDrawing)
{
    // The pressed thumbnail may be among these: each goes once its own handler has ended.
    for (CPreviewThumbButton *thumb : m_pThumbs) {
        thumb->hide();
        thumb->deleteLater();
    }
    m_pThumbs.clear();
    const int count = m_host.DrawingCount();
    QRect place(m_nWidth - 698, 0, ThumbWidth, height());
    // With 15 drawings and a fit of 11, m_nFirst becomes 4 and UpdateArrows leaves it there, so
    // the row starts at index 4 whatever the caller passed as first.
    if (newDrawing) {
        m_nCurrent = count;
        m_nFirst = count > m_nFit ? count - m_nFit : 0;
        UpdateArrows(true);
        first = m_nFirst;
    }
    // The caller's first is replaced here as well: UpdateArrows moves m_nFirst until m_nCurrent is
    // in view, and the row starts there.
    if (m_bSelectPending && m_bRecomputeFirst) {
        m_bRecomputeFirst = false;
        UpdateArrows(true);
        first = m_nFirst;
    }
    m_nShown = 0;
    for (int i = first; i < count; ++i) {
        // Ids follow the place in the row, not the drawing. OnSelected adds m_nFirst to get the
        // index back, so the row must have been built from m_nFirst.
        auto *thumb =
            new CPreviewThumbButton(*this, this, FirstThumbId + m_nShown, CPreviewThumbButton::Thumbnail);
        thumb->setGeometry(place);
        thumb->m_nDocIndex = i;
        thumb->m_bStoredMark = m_host.Drawing(i).storedMark;
        place.translate(-ThumbWidth, 0);
        // If the current drawing is outside the row, the request stays pending for a later
        // rebuild.
        if (m_bSelectPending && i == m_nCurrent) {
            m_bSelectPending = false;
            thumb->m_bSelected = true;
        }
        thumb->SetBackColour(m_crThumb);
        thumb->show();
        m_pThumbs.push_back(thumb);
        ++m_nShown;
        // The row is full once the next place would start left of 20. Checking after each
        // placement means that one thumbnail is made even in a very narrow pane.
        if (place.left() < 20) {
            m_btnForward.setGeometry(thumb->x() - ArrowWidth, thumb->y(), ArrowWidth, thumb->height());
            m_btnForward.show();
            break;
        }
    }
    if (hideArrows || count <= m_nFit) {
        m_btnBack.hide();
        m_btnForward.hide();
    }
    if (newDrawing && !m_pThumbs.empty()) {
        m_pThumbs.back()->m_bSelected = true;
        m_pThumbs.back()->update();
    }
    m_btnList.setVisible(count > 0);
}

void CNewPreviewDlg::UpdateArrows(bool recompute)
{
    const int count = m_host.DrawingCount();
    // With m_nCurrent 13, m_nFirst 0 and a fit of 11, m_nFirst becomes 3, which makes the current
    // drawing the last one in view.
    if (recompute && (m_nCurrent < m_nFirst || m_nCurrent >= m_nFirst + m_nFit)) {
        const int first = m_nCurrent - m_nFit + 1;
        m_nFirst = first > 0 && m_nCurrent < 500 ? first : 0;
    }
    if (m_nFirst + m_nFit < count) {
        m_btnForward.show();
    } else {
        m_btnForward.hide();
        // Pulls the start back so that the row ends with the last drawing instead of leaving
        // places empty.
        m_nFirst = std::max(0, count - m_nFit);
    }
    if (m_nFirst > 0) {
        m_btnBack.show();
    } else {
        m_nFirst = 0;
        m_btnBack.hide();
    }
}

void CNewPreviewDlg::resizeEvent(QResizeEvent *event)
{
    CBCGPBaseLanguageDlg::resizeEvent(event);
    for (CPreviewThumbButton *thumb : m_pThumbs)
        thumb->resize(thumb->width(), height());
    for (CPreviewThumbButton *button : {&m_btnList, &m_btnBack, &m_btnForward})
        button->resize(button->width(), height());
}

void CNewPreviewDlg::RedrawThumbs()
{
    for (CPreviewThumbButton *thumb : m_pThumbs) {
        // Qt paints nothing while a widget's updates are disabled, so they are turned on before
        // the immediate repaint.
        thumb->setUpdatesEnabled(true);
        thumb->repaint();
    }
}

void CNewPreviewDlg::MarkThumb(int docIndex)
{
    for (CPreviewThumbButton *thumb : m_pThumbs) {
        if (thumb->m_nDocIndex == docIndex) {
            thumb->m_bStoredMark = 1;
            thumb->update();
        }
    }
}

void CNewPreviewDlg::SetThumbColour(COLORREF colour)
{
    QPalette shade = palette();
    shade.setColor(QPalette::Window, ColorOfRef(colour));
    setPalette(shade);
    setAutoFillBackground(true);
    for (CPreviewThumbButton *thumb : m_pThumbs)
        thumb->SetBackColour(colour);
    for (CPreviewThumbButton *button : {&m_btnList, &m_btnBack, &m_btnForward})
        button->SetBackColour(colour);
    // Kept for the thumbnails RebuildThumbs makes later and for the name list.
    m_crThumb = colour;
    update();
}

void CNewPreviewDlg::OnPreviewWidth(int width)
{
    m_nWidth = width;
    PlaceButtons();
    RebuildThumbs(m_nFirst, false, true);
    m_host.SetDrawingAreaRedraw(true);
    update();
}

void CNewPreviewDlg::OnPreviewRebuild()
{
    m_bSelectPending = true;
    m_bRecomputeFirst = true;
    RebuildThumbs(m_nFirst, false, false);
}

void CNewPreviewDlg::OnControlNotify(int message, qint64 wParam, qint64 lParam)
{
    switch (message) {
    case WM_PREVIEW_WIDTH:
        OnPreviewWidth(int(wParam));
        break;
    case WM_PREVIEW_REBUILD:
        OnPreviewRebuild();
        break;
    case WM_PREVIEW_SELECTED:
        OnSelected(int(wParam));
        break;
    default:
        CBCGPBaseLanguageDlg::OnControlNotify(message, wParam, lParam);
        break;
    }
}

void CNewPreviewDlg::OnSelected(int controlId)
{
    // Id 120089 with m_nFirst at 4 gives index 3 + 4 = 7.
    const int index = controlId - FirstThumbId + m_nFirst;
    for (CPreviewThumbButton *thumb : m_pThumbs) {
        thumb->m_bSelected = thumb->m_nDocIndex == index;
        thumb->update();
    }
    m_host.RefreshInformationPanes();
}

void CNewPreviewDlg::OnCommand(int command)
{
    const int count = m_host.DrawingCount();
    switch (command) {
    case BackId:
        // Left set, this flag would let the rebuild move m_nFirst back to the current drawing and
        // undo the step.
        m_bRecomputeFirst = false;
        if (--m_nFirst <= 0) {
            m_nFirst = 0;
            m_btnBack.hide();
        }
        m_bSelectPending = true;
        RebuildThumbs(m_nFirst, false, false);
        break;
    case ForwardId:
        m_bRecomputeFirst = false;
        m_bSelectPending = true;
        ++m_nFirst;
        if (m_nShown + m_nFirst < count) {
            RebuildThumbs(m_nFirst, false, false);
        } else {
            // With 15 drawings and 11 shown, the step from 3 to 4 ends here: 11 + 4 is no longer
            // below 15, so the start is held at 4.
            m_nFirst = std::max(0, count - m_nShown);
            m_btnForward.hide();
            RebuildThumbs(m_nFirst, true, false);
        }
        // A rebuild with hideArrows hides the back arrow too, so its state is set after the
        // rebuild.
        m_btnBack.setVisible(m_nFirst > 0);
        break;
    case ListButtonId:
        m_bNameListShown = !m_bNameListShown;
        if (m_pNameList)
            m_pNameList->deleteLater();
        m_pNameList = nullptr;
        if (m_bNameListShown) {
            m_pNameList = new CNameListDlg(*this, m_host.MainWindow());
            m_pNameList->Create();
            m_pNameList->SetColour(m_crThumb);
            m_pNameList->show();
        }
        break;
    default:
        break;
    }
}

void CNewPreviewDlg::CloseNameList()
{
    // Without this the next press of the list button would only flip the flag to false and open
    // nothing.
    m_bNameListShown = false;
    if (m_pNameList) {
        m_pNameList->hide();
        // A list entry comes here from its own press handler, so the deletion waits for the event
        // loop.
        m_pNameList->deleteLater();
    }
    m_pNameList = nullptr;
}
