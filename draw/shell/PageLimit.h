// The page-limit rectangle of command 33015 from the application's work area, page extent E
// and page margin M, in integer arithmetic (every division truncates towards zero): none
// when the work area is all zero or E, M or the page width P = W × E / H is 0.
#pragma once

#include <QRect>

#include <optional>

struct PageLimitRect
{
    int left;
    int top;
    int right;
    int bottom;
    bool operator==(const PageLimitRect &) const = default;
};

std::optional<PageLimitRect> ComputePageLimit(const QRect &workArea, int extent, int margin);
