/*
 * Draws a tick scale and turns the pixel movements of two child thumbs into a low and a high
 * value. OnThumbDragged converts pixels to units and passes the result to SetThumbPositions, which
 * clamps it, stores it and moves the thumb. Placement needs the final size, so the first paint
 * posts LayOut, and until that has run SetThumbPositions does nothing. OnThumbReleased compares
 * the selection with the last notified pair to decide whether the parent hears of it.
 */
#include "CRangeSliderCtrl.h"

#include "RangeSliderGeometry.h"

#include <QPainter>

using namespace RangeSliderGeometry;

CRangeSliderCtrl::CRangeSliderCtrl()
{
    // Queued delivery lets the thumb's mouse handler return before the thumb is moved. Qt keeps
    // the posting order, so the moves of a drag are applied before its release is examined.
    connect(&m_lowThumb, &CRangeSliderThumb::Dragged, this, &CRangeSliderCtrl::OnThumbDragged,
            Qt::QueuedConnection);
    connect(&m_highThumb, &CRangeSliderThumb::Dragged, this, &CRangeSliderCtrl::OnThumbDragged,
            Qt::QueuedConnection);
    connect(&m_lowThumb, &CRangeSliderThumb::Released, this, &CRangeSliderCtrl::OnThumbReleased,
            Qt::QueuedConnection);
    connect(&m_highThumb, &CRangeSliderThumb::Released, this, &CRangeSliderCtrl::OnThumbReleased,
            Qt::QueuedConnection);
}

bool CRangeSliderCtrl::Create(QWidget *parent, const QRect &rect, bool horizontal, int id)
{
    m_id = id;
    m_horizontal = horizontal;
    // setParent hides a widget, so show() has to follow it.
    setParent(parent);
    setGeometry(rect.x(), rect.y(), horizontal ? rect.width() : Height, horizontal ? Height : rect.height());
    show();
    // The thumbs are members that also have this control as parent. They are destroyed before the
    // QWidget base deletes its children, so they are not deleted twice.
    m_lowThumb.Create(this, horizontal, true);
    m_highThumb.Create(this, horizontal, false);
    return true;
}

int CRangeSliderCtrl::SetRange(int minimum, int maximum, int step)
{
    if (!IsValidRange(minimum, maximum, step))
        return 0;
    // The notified pair follows the new range, so letting go of a thumb with the whole range still
    // selected sends no Command.
    m_minimum = m_low = m_notifiedLow = minimum;
    m_maximum = m_high = m_notifiedHigh = maximum;
    m_step = step;
    update();
    return 1;
}

void CRangeSliderCtrl::GetRange(int &minimum, int &maximum, int &step) const
{
    minimum = m_minimum;
    maximum = m_maximum;
    step = m_step;
}

void CRangeSliderCtrl::GetSelection(int &low, int &high) const
{
    low = m_low;
    high = m_high;
}

double CRangeSliderCtrl::TrackScale() const
{
    return Scale(m_horizontal ? width() : height(), m_minimum, m_maximum);
}

void CRangeSliderCtrl::SetThumbPositions(int low, int high, bool moveLow, bool moveHigh)
{
    if (!m_laidOut)
        return;
    // A value whose move flag is false is neither stored nor shown; it only takes part in the
    // clamping.
    const auto [a, b] = Clamp(low, high, m_minimum, m_maximum, moveLow, moveHigh);
    const double scale = TrackScale();
    if (moveLow)
        m_low = a;
    if (moveHigh)
        m_high = b;
    if (m_horizontal) {
        const int y = Thickness - CRangeSliderThumb::Length - 1;
        if (moveLow)
            m_lowThumb.move(LowThumbEdge(a, m_minimum, scale) - m_lowThumb.width(), y);
        if (moveHigh)
            m_highThumb.move(HighThumbEdge(b, m_minimum, scale), y);
        return;
    }
    const int x = Thickness - CRangeSliderThumb::Length - 1;
    // Values grow upwards from base, and each thumb lies outside the selected span. With a height
    // of 200 and a scale of 1, a low value 50 above the minimum puts the low thumb's top at 186 -
    // 50 = 136; a high value 150 above it puts the 10 pixel high thumb's top at 186 - 150 - 10 =
    // 26.
    const int base = height() - 14;
    if (moveLow)
        m_lowThumb.move(x, base - static_cast<int>((a - m_minimum) * scale));
    if (moveHigh)
        m_highThumb.move(x, base - static_cast<int>((b - m_minimum) * scale) - m_highThumb.height());
}

void CRangeSliderCtrl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The scale depends on the control's size, so the same values need new thumb places.
    if (m_laidOut)
        SetThumbPositions(m_low, m_high, true, true);
}

void CRangeSliderCtrl::LayOut()
{
    m_layoutQueued = false;
    // Set before the call below, which would otherwise return at once.
    m_laidOut = true;
    SetThumbPositions(m_minimum, m_maximum, true, true);
    repaint();
}

void CRangeSliderCtrl::OnThumbDragged(int movement, bool isLow)
{
    const int units = MovementUnits(movement, TrackScale());
    // Window y grows downwards while vertical values grow upwards, hence the changed sign.
    const int change = m_horizontal ? units : -units;
    if (isLow)
        SetThumbPositions(m_low + change, m_high, true, false);
    else
        SetThumbPositions(m_low, m_high + change, false, true);
}

void CRangeSliderCtrl::OnThumbReleased(bool)
{
    // Dragging a thumb away and back to its old value before letting go reports nothing.
    if (m_low == m_notifiedLow && m_high == m_notifiedHigh)
        return;
    m_notifiedLow = m_low;
    m_notifiedHigh = m_high;
    QMetaObject::invokeMethod(
        this, [this] { emit Command(m_id); }, Qt::QueuedConnection);
}

void CRangeSliderCtrl::paintEvent(QPaintEvent *)
{
    // The queued flag keeps further paints from posting LayOut again before it has run.
    if (!m_laidOut && !m_layoutQueued) {
        m_layoutQueued = true;
        QMetaObject::invokeMethod(this, &CRangeSliderCtrl::LayOut, Qt::QueuedConnection);
    }
    QPainter painter(this);
    painter.fillRect(rect(), QColor(233, 237, 241));
    // Whole steps only: 200 / 10 gives 20 intervals and so 21 ticks. A step of 0 draws no ticks.
    const int intervals = m_step > 0 ? (m_maximum - m_minimum) / m_step : 0;
    painter.setPen(Qt::black);
    for (int i = 0; intervals > 0 && i <= intervals; ++i) {
        const int end = IsLongTick(i, intervals) ? 11 : 8;
        if (m_horizontal) {
            const int x = TickOffset(i, intervals, width());
            painter.drawLine(x, 5, x, end);
        } else {
            // Tick 0 is at the bottom, on the same base that SetThumbPositions measures from.
            const int y = static_cast<int>(height() - 14 -
                                           static_cast<double>(i) * (height() - TrackMargin) / intervals);
            painter.drawLine(5, y, end, y);
        }
    }
    // The sunken groove the thumbs run in.
    const QRect groove = m_horizontal ? QRect(QPoint(9, 16), QPoint(width() - 10, 18))
                                      : QRect(QPoint(16, 9), QPoint(18, height() - 10));
    painter.setPen(Qt::black);
    painter.drawLine(groove.topLeft(), groove.topRight());
    painter.drawLine(groove.topLeft(), groove.bottomLeft());
    painter.setPen(Qt::white);
    painter.drawLine(groove.bottomLeft(), groove.bottomRight());
    painter.drawLine(groove.topRight(), groove.bottomRight());
}
