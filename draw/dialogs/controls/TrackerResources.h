// What all rectangle trackers share, made by the first one: the line colour of their solid
// and dotted borders, the cursor resources of the hits, the handle size and the hatch.
#pragma once

#include <QColor>
#include <QImage>

#include <array>

struct TrackerResources
{
    static TrackerResources &instance();

    QColor lineColour = Qt::black;
    std::array<int, 10> cursors{};
    int handleSize = 4;
    // 8 x 8: black diagonals (rows 0x11, 0x22, 0x44, 0x88) on white.
    QImage hatch;

private:
    TrackerResources();
};
