/*
 * Gives a dialog anchored controls and a sizing grip in its lower right corner. AnchorControl
 * records a control against the present dialog size, and each resize applies the anchors and moves
 * the grip.
 */
#include "CResizableDialog.h"

#include "DialogLanguage.h"

#include <QMouseEvent>
#include <QStyle>
#include <QWindow>

CResizableDialog::CResizableDialog(int templateId, QWidget *parent) : CNumberedDialog(templateId, parent) {}

bool CResizableDialog::OnInitDialog()
{
    LoadDialogLanguageTexts(*this, m_strDlgId);
    updateGrip();
    // The size at initialisation becomes the smallest one allowed.
    setMinimumSize(size());
    return true;
}

bool CResizableDialog::AnchorControl(QWidget *control, int topLeft, int bottomRight)
{
    // The current size is the reference for later moves, so place the control before anchoring it.
    return m_anchors.add(control, topLeft, bottomRight, size());
}

int CResizableDialog::HitTest(QPoint point) const
{
    return m_rcGrip.contains(point) ? HitBottomRight : HitClient;
}

void CResizableDialog::resizeEvent(QResizeEvent *event)
{
    CNumberedDialog::resizeEvent(event);
    m_anchors.apply(size());
    updateGrip();
}

void CResizableDialog::mousePressEvent(QMouseEvent *event)
{
    // windowHandle() is null until the native window exists; the press then goes to the base.
    if (event->button() == Qt::LeftButton && HitTest(event->position().toPoint()) == HitBottomRight &&
        windowHandle()) {
        windowHandle()->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
        return;
    }
    CNumberedDialog::mousePressEvent(event);
}

void CResizableDialog::updateGrip()
{
    // With an extent of 16, a 400 x 300 dialog has its grip at (384, 284).
    const int side = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    m_rcGrip = QRect(width() - side, height() - side, side, side);
}
