/*
 * Shows a frameless progress bar under the main window while a long loop runs. CreateOver attaches
 * the strip to its owner, initialises it and shows it; SetPos then moves the bar. m_nRangeMax is
 * read once, in OnInitDialog, so it has to be set before CreateOver.
 */
#include "CProgressBarDlg.h"

#include "ControlId.h"
#include "DialogPlacement.h"
#include "windowkit/ScreenFit.h"

#include <QMainWindow>
#include <QProgressBar>
#include <QScreen>

CProgressBarDlg::CProgressBarDlg()
    : CBCGPBaseLanguageDlg(TemplateId, nullptr), m_progress(Numbered(new QProgressBar(this), BarId))
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_progress->setTextVisible(false);
    PlaceInDialogUnits(m_progress, 0, 0, 319, 10);
    resize(DialogUnitsX(320), DialogUnitsY(10));
}

void CProgressBarDlg::CreateOver(QWidget *owner)
{
    // The flags are passed again because setParent without them would turn the strip into a child
    // widget inside the owner.
    setParent(owner, windowFlags());
    Create();
    show();
}

void CProgressBarDlg::SetPos(int position)
{
    m_progress->setValue(position);
    m_progress->repaint();
}

bool CProgressBarDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    if (m_nRangeMax != 0)
        m_progress->setRange(0, m_nRangeMax);
    PlaceBelowMainWindow();
    return true;
}

void CProgressBarDlg::PlaceBelowMainWindow()
{
    QWidget *owner = parentWidget();
    auto *main = owner ? qobject_cast<QMainWindow *>(owner->window()) : nullptr;
    if (!main)
        return;
    // QRect::bottom() is the last row inside the frame: with top 0 and height 600 it is 599, so
    // the strip starts at 600.
    const QRect frame = main->frameGeometry();
    QRect strip(frame.left(), frame.bottom() + 1, frame.width(), height());
    // Under a window that reaches the screen's bottom the strip stays on the screen.
    if (const QScreen *screen = main->screen())
        strip = ScreenFit::Inside(strip, QMargins(), screen->availableGeometry());
    setGeometry(strip);
    // The bar has no layout and must be widened by hand with the strip.
    m_progress->setGeometry(0, 0, strip.width(), height());
}
