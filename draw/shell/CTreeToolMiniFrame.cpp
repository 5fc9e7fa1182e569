/*
 * Wraps the palette's bar in a frameless window that the user can drag and that keeps a shadow in
 * step with it. A left press starts a move, mouse moves carry the frame along, and EndMove closes
 * it and reports a real change of place. The static functions only compute positions, so the
 * caller has to apply them. An event filter on the bar ties the frame's visibility to the bar's.
 */
#include "CTreeToolMiniFrame.h"

#include "CTreeToolBar.h"

#include "draw/dialogs/controls/CShadowWnd.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

CTreeToolMiniFrame::CTreeToolMiniFrame(CTreeToolBar &bar, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint), m_bar(bar),
      m_shadow(std::make_unique<CShadowWnd>())
{
    m_shadow->Create(this);
    // The floating frame carries the bar's window text, as its caption band shows it.
    setWindowTitle(bar.windowTitle());
    // The frame becomes the bar's Qt parent and so deletes it. Reparenting hides a widget, so it
    // must be shown again; the filter follows only then, so this first show does not bring up the
    // frame.
    bar.setParent(this);
    bar.move(Border, CaptionHeight);
    bar.show();
    bar.installEventFilter(this);
    setMinimumSize(CaptionExtras + 23, CaptionExtras + 23);
    setFixedSize(bar.width() + 2 * Border, CaptionHeight + bar.height() + Border);
}

// Defined here because the unique_ptr needs the complete CShadowWnd to delete it, and the header
// only declares that class.
CTreeToolMiniFrame::~CTreeToolMiniFrame() = default;

QPoint CTreeToolMiniFrame::FloatingPosition(int left, int top, QSize screen)
{
    // On a screen 1920 wide a left of 1900 gives 1958, past the edge, and becomes 1852; 1862 just
    // fits and stays.
    return QPoint(screen.width() < left + 58 ? screen.width() - 68 : left,
                  screen.height() < top ? screen.height() - 8 : top);
}

QPoint CTreeToolMiniFrame::ClearOfRibbon(QPoint given, QSize size, const QRect &screen, const QRect &ribbon,
                                         const QRect &drawingArea)
{
    const QRect place(given, size);
    if (screen.contains(place) && !place.intersects(ribbon))
        return given;
    return DrawingsCorner(size, screen, ribbon, drawingArea);
}

QPoint CTreeToolMiniFrame::DrawingsCorner(QSize size, const QRect &screen, const QRect &ribbon,
                                          const QRect &drawingArea)
{
    // Never less than the screen's left edge, even for a frame wider than the screen, because
    // std::clamp needs its bounds in order.
    const int rightmost = std::max(screen.left(), screen.right() + 1 - size.width());
    const int underRibbon = ribbon.bottom() + 1;
    // A palette taller than the drawing area rises no higher than the ribbon's foot.
    const int top =
        std::min(std::max(underRibbon, drawingArea.top()), drawingArea.bottom() + 1 - size.height());
    // With the ribbon's foot at 150 and a frame 576 high, a drawing area from 180 to 679 gives
    // min(180, 104) = 104, which the last max lifts back to 150.
    return QPoint(std::clamp(drawingArea.left(), screen.left(), rightmost), std::max(underRibbon, top));
}

bool CTreeToolMiniFrame::TranslucentMoves() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen && screen->depth() > 8;
}

void CTreeToolMiniFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(21, 58, 111));
    painter.fillRect(QRect(0, 0, width(), CaptionHeight), QColor(48, 112, 202));
}

void CTreeToolMiniFrame::mousePressEvent(QMouseEvent *event)
{
    // The caption and every border move the frame; nothing resizes it.
    if (event->button() != Qt::LeftButton)
        return;
    m_bMoving = true;
    m_pressedAt = pos();
    // The grab offset stays constant during the move, so the frame does not jump to the pointer.
    m_grab = event->globalPosition().toPoint() - pos();
    if (TranslucentMoves())
        setWindowOpacity(127 / 255.0);
}

void CTreeToolMiniFrame::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bMoving)
        move(event->globalPosition().toPoint() - m_grab);
}

void CTreeToolMiniFrame::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        EndMove();
}

void CTreeToolMiniFrame::EndMove()
{
    if (!m_bMoving)
        return;
    m_bMoving = false;
    setWindowOpacity(1.0);
    if (pos() != m_pressedAt)
        emit movedByHand();
}

void CTreeToolMiniFrame::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    m_shadow->UpdatePos(true);
}

void CTreeToolMiniFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_shadow->UpdatePos(true);
}

void CTreeToolMiniFrame::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_shadow->UpdatePos(true);
}

void CTreeToolMiniFrame::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_shadow->UpdatePos(false);
}

bool CTreeToolMiniFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_bar) {
        // The ToParent events tell of the bar's own hiding and showing; a plain Hide would also
        // arrive when the frame itself is hidden.
        if (event->type() == QEvent::HideToParent)
            hide();
        else if (event->type() == QEvent::ShowToParent)
            show();
    }
    return QWidget::eventFilter(watched, event);
}
