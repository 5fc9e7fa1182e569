/*
 * Lets a palette button be dragged or run the palette's command, depending on the mode asked of
 * the palette at each event. Each handler ends in the base class, so the button keeps its normal
 * look and clicks.
 */
#include "CFreeToolButton.h"

#include "CFreeToolButtonDlg.h"

#include <QMouseEvent>

CFreeToolButton::CFreeToolButton(CFreeToolButtonDlg &palette, const QString &name)
    : QToolButton(&palette), m_palette(palette)
{
    setObjectName(name);
    setAutoRaise(true);
}

void CFreeToolButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_ptLast = event->globalPosition().toPoint();
        m_bDragging = m_palette.IsMoveMode();
    }
    QToolButton::mousePressEvent(event);
}

void CFreeToolButton::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bDragging && m_palette.IsMoveMode()) {
        const QPoint cursor = event->globalPosition().toPoint();
        // Moves by the step since the last event. Global positions are needed because local ones
        // shift with the button.
        move(pos() + cursor - m_ptLast);
        m_ptLast = cursor;
        update();
    }
    QToolButton::mouseMoveEvent(event);
}

void CFreeToolButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_bDragging = false;
        if (m_palette.IsStillMode())
            m_palette.RunQuickCommand();
    }
    QToolButton::mouseReleaseEvent(event);
}
