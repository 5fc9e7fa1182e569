#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a toast starts, rests and leaves, and how far it moves per 15 ms step.
// Edges are exclusive as the work area is reported: right = left + width.
// Positions: 0 left edge, 1 right edge, 2 top centre, 3 top right, 4 bottom right.
class ToastSlide
{
public:
    ToastSlide(int position, const QRect &workArea, const QSize &windowSize);

    int position() const { return position_; }
    QPoint startPlace() const;
    QPoint restPlace() const;

    // One slide-in step from the given place; true when the window had already
    // reached its rest place (the slide-in ends and the place is unchanged).
    bool stepIn(QPoint &place);
    // One slide-out step; true when the window has left the work area.
    bool stepOut(QPoint &place);
    int stepCounter() const { return counter_; }

private:
    int stepWidth() const { return counter_ * 3 / 11 + 1; }
    int areaRight() const { return area_.x() + area_.width(); }
    int areaBottom() const { return area_.y() + area_.height(); }

    int position_;
    QRect area_;
    QSize size_;
    int counter_ = 0;
};
