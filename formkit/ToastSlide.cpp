#include "ToastSlide.h"

#include <algorithm>

ToastSlide::ToastSlide(int position, const QRect &workArea, const QSize &windowSize)
    : position_(position), area_(workArea), size_(windowSize)
{
}

QPoint ToastSlide::startPlace() const
{
    const int centredTop = (areaBottom() - size_.height()) / 2;
    const int centredLeft = (areaRight() - size_.width()) / 2;
    const int rightLeft = areaRight() - size_.width();
    const int aboveTop = area_.y() - size_.height() + 1;
    switch (position_) {
    case 0:
        return {area_.x() - size_.width() + 1, centredTop};
    case 1:
        return {areaRight() - 1, centredTop};
    case 2:
        return {centredLeft, aboveTop};
    case 3:
        return {rightLeft, aboveTop};
    default:
        return {rightLeft, areaBottom() - 1};
    }
}

QPoint ToastSlide::restPlace() const
{
    const QPoint start = startPlace();
    switch (position_) {
    case 0:
        return {area_.x(), start.y()};
    case 1:
        return {areaRight() - size_.width(), start.y()};
    case 2:
    case 3:
        return {start.x(), area_.y()};
    default:
        return {start.x(), areaBottom() - size_.height()};
    }
}

bool ToastSlide::stepIn(QPoint &place)
{
    ++counter_;
    const int step = stepWidth();
    const QPoint rest = restPlace();
    switch (position_) {
    case 0:
        if (place.x() >= rest.x())
            return true;
        place.setX(std::min(place.x() + step, rest.x()));
        return false;
    case 1:
        if (place.x() <= rest.x())
            return true;
        place.setX(std::max(place.x() - step, rest.x()));
        return false;
    case 2:
    case 3:
        if (place.y() >= rest.y())
            return true;
        place.setY(std::min(place.y() + step, rest.y()));
        return false;
    default:
        if (place.y() <= rest.y())
            return true;
        place.setY(std::max(place.y() - step, rest.y()));
        return false;
    }
}

bool ToastSlide::stepOut(QPoint &place)
{
    if (counter_ > 0)
        --counter_;
    const int step = stepWidth();
    switch (position_) {
    case 0:
        place.rx() -= step;
        return place.x() <= area_.x() - size_.width() + 2;
    case 1:
        place.rx() += step;
        return place.x() >= areaRight() - 2;
    case 2:
    case 3:
        place.ry() -= step;
        return place.y() <= area_.y() - size_.height() + 1;
    default:
        place.ry() += step;
        return place.y() >= areaBottom() - 2;
    }
}
