/*
 * Edits a row of cells by mouse and previews the dash pattern they form. A left press goes through
 * OnCellPress, which flips the cell, derives m_pRuns and m_nRuns from all cells and asks for a
 * repaint; paintEvent then draws the cells and the preview from that state. The three belong
 * together, so code that changes m_nCells has to renew the runs too. The dialog paints the strip
 * and tests hits itself, using the two frames only for their geometry.
 */
#include "CStitchEditDlg.h"

#include "draw/dialogs/ClassRunner.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogPlacement.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

const QColor SeparatorColour(113, 111, 100);
constexpr int CellSpacing = 2;

} // namespace

CStitchEditDlg::CStitchEditDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_stcPreview(new QFrame(this)), m_stcCells(new QFrame(this))
{
    setWindowTitle(QStringLiteral("针迹编辑器"));
    resize(DialogUnitsX(325), DialogUnitsY(87));
    auto *label = new QLabel(QStringLiteral("预览针迹: "), this);
    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    SetControlId(label, 1030);
    SetControlId(m_stcPreview, 1152);
    SetControlId(m_stcCells, 1367);
    SetControlId(ok, OkButtonId);
    SetControlId(cancel, CancelButtonId);
    PlaceInDialogUnits(label, 59, 14, 41, 8);
    PlaceInDialogUnits(m_stcPreview, 104, 9, 161, 17);
    PlaceInDialogUnits(m_stcCells, 9, 36, 307, 17);
    PlaceInDialogUnits(ok, 94, 63, 50, 14);
    PlaceInDialogUnits(cancel, 180, 63, 50, 14);
    for (QFrame *frame : {m_stcPreview, m_stcCells}) {
        frame->setFrameShape(QFrame::Box);
        // The frames leave the mouse to the dialog, which hit-tests the strip itself.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // An auto-default button would take Enter as a click; without one the key reaches
    // keyPressEvent.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { done(OkButtonId); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(CancelResult); });
}

bool CStitchEditDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    // Every opening starts afresh: zero is a stitch, and with no runs the preview is a solid line.
    m_nCells.fill(0);
    m_pRuns.clear();
    m_nRuns = 0;
    return true;
}

void CStitchEditDlg::OnCellPress(const QPoint &point)
{
    const int cell = StitchRuns::CellAt(m_stcCells->geometry(), point);
    // Cell 0 is refused along with anything lower, so clicks cannot change it and the pattern
    // keeps starting with a stitch.
    if (cell < 1)
        return;
    m_nCells[cell] = m_nCells[cell] ? 0 : 1;
    m_pRuns = StitchRuns::RunsOfCells(m_nCells);
    m_nRuns = int(m_pRuns.size());
    update();
}

void CStitchEditDlg::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        OnCellPress(event->position().toPoint());
    CBCGPBaseLanguageDlg::mousePressEvent(event);
}

void CStitchEditDlg::keyPressEvent(QKeyEvent *event)
{
    // Enter is the dialog's standard OK, which hands nothing to the opener.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        done(1);
        return;
    }
    CBCGPBaseLanguageDlg::keyPressEvent(event);
}

void CStitchEditDlg::paintEvent(QPaintEvent *event)
{
    CBCGPBaseLanguageDlg::paintEvent(event);
    QPainter painter(this);
    const QRect strip = m_stcCells->geometry();
    // The 38 pixels are the 19 gaps of 2 between twenty cells. A strip 438 wide gives cells of 20,
    // starting every 22 pixels, the last one covering 418 to 437. Pixels left over by the division
    // stay at the right end.
    const int width = (strip.width() - 38) / StitchRuns::CellCount;
    painter.setPen(QPen(SeparatorColour, 2));
    for (int i = 0; i < StitchRuns::CellCount; ++i) {
        const QRect cell(strip.left() + i * (width + CellSpacing), strip.top(), width, strip.height());
        painter.drawLine(cell.right() + 1, cell.top(), cell.right() + 1, cell.bottom() - 1);
        painter.fillRect(cell, m_nCells[i] ? Qt::white : Qt::black);
    }
    QPen dashes(Qt::black, 3);
    // Qt's default square cap would lengthen each dash into the gaps. Dash lengths count in pen
    // widths, so a length of 1 is 3 pixels here.
    dashes.setCapStyle(Qt::FlatCap);
    if (!m_pRuns.isEmpty())
        dashes.setDashPattern(StitchRuns::DashPattern(m_pRuns));
    painter.setPen(dashes);
    const QRect preview = m_stcPreview->geometry();
    painter.drawLine(preview.left(), preview.center().y(), preview.right(), preview.center().y());
}

int CStitchEditDlg::Run()
{
    if (ClassRunner<CStitchEditDlg>::Get()) {
        // An installed runner takes the place of the modal loop, and its return value is passed on
        // as the dialog's result.
        Create();
        return ClassRunner<CStitchEditDlg>::Get()(*this);
    }
    return DoModal();
}
