/*
 * Follows a left-button drag in the thumb's own coordinates and paints the thumb. A press stores
 * the position along the axis, moves emit their distance from it, and the release ends the drag.
 * The thumb does not move itself: the slider does so in answer to Dragged, which is why the stored
 * position stays fixed during a drag. Create has to run first, as it sets the parent, the axis and
 * the role sent with both signals.
 */
#include "CRangeSliderThumb.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

bool CRangeSliderThumb::Create(QWidget *slider, bool horizontal, bool isLow)
{
    setParent(slider);
    m_horizontal = horizontal;
    m_isLow = isLow;
    setGeometry(0, 0, horizontal ? Length : Breadth, horizontal ? Breadth : Length);
    show();
    return true;
}

void CRangeSliderThumb::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressPosition = AlongAxis(event->position().toPoint());
    m_dragging = true;
}

void CRangeSliderThumb::mouseMoveEvent(QMouseEvent *event)
{
    // Pressed at 4 with the pointer now at 9, this reports 5. Once the slider has moved the thumb
    // by 5 pixels, the resting pointer is at 4 again and the movement is 0.
    if (m_dragging)
        emit Dragged(AlongAxis(event->position().toPoint()) - m_pressPosition, m_isLow);
}

void CRangeSliderThumb::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go of another button leaves a left drag running.
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    emit Released(m_isLow);
    update();
}

// A grey block with the outer corner cut off, so that the two thumbs point at each other, a
// two-pixel raised outline and three grip lines.
void CRangeSliderThumb::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width() - 1;
    const int h = height() - 1;
    const int cut = 4;
    // The first two points are the ends of the top edge in all four shapes; the outline below
    // reads them as shape[0] and shape[1].
    QPolygon shape;
    if (m_horizontal && m_isLow)
        shape << QPoint(0, cut) << QPoint(w, 0) << QPoint(w, h) << QPoint(0, h);
    else if (m_horizontal)
        shape << QPoint(0, 0) << QPoint(w, cut) << QPoint(w, h) << QPoint(0, h);
    else if (m_isLow)
        shape << QPoint(0, 0) << QPoint(w, 0) << QPoint(w, h - cut) << QPoint(0, h);
    else
        shape << QPoint(0, 0) << QPoint(w, cut) << QPoint(w, h) << QPoint(0, h);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(192, 192, 192));
    painter.drawPolygon(shape);
    const QColor lit[2] = {Qt::white, QColor(223, 223, 223)};
    const QColor shaded[2] = {Qt::black, QColor(128, 128, 128)};
    // Depth 0 draws the outer line and depth 1 the inner one, each a pixel further in.
    for (int depth = 0; depth < 2; ++depth) {
        painter.setPen(lit[depth]);
        painter.drawLine(depth, shape[0].y() + depth, depth, h - depth);
        painter.drawLine(shape[0].x() + depth, shape[0].y() + depth, shape[1].x() - depth,
                         shape[1].y() + depth);
        painter.setPen(shaded[depth]);
        painter.drawLine(w - depth, shape[1].y() + depth, w - depth, h - depth);
        painter.drawLine(depth, h - depth, w - depth, h - depth);
    }
    painter.setPen(QColor(128, 128, 128));
    // The grips are 3 pixels apart around the middle: a horizontal thumb has h = 17, so they lie
    // at y = 5, 8 and 11, from x = 3 to 6.
    for (int grip = 0; grip < 3; ++grip) {
        if (m_horizontal)
            painter.drawLine(3, h / 2 - 3 + 3 * grip, w - 3, h / 2 - 3 + 3 * grip);
        else
            painter.drawLine(w / 2 - 3 + 3 * grip, 3, w / 2 - 3 + 3 * grip, h - 3);
    }
}
