// The top-edge docking of the floating quick-button palette, one timer step at a time: shown
// at the top edge, it slides up to a 10-pixel strip once the mouse has been over it and left;
// slid up, it comes down as soon as the mouse touches the strip.
#pragma once

#include <QPoint>
#include <QRect>

namespace PaletteDocking {

constexpr int ShownTimer = 1;
constexpr int HiddenTimer = 2;
// The strip that stays on screen, and the edge under which a palette counts as docked.
constexpr int StripHeight = 10;
constexpr int DockedBelow = 5;

struct State
{
    bool hidden = false;
    bool hoverSeen = false;
};

struct Step
{
    State state;
    // The palette's new top edge.
    int top = 0;
    // The running timer stops.
    bool stopTimer = false;
};

// The step of the timer that runs in the state (ShownTimer while shown, HiddenTimer while
// hidden) for the palette's window rectangle and the cursor, both in screen coordinates.
Step TimerStep(const State &state, const QRect &window, const QPoint &cursor);

} // namespace PaletteDocking
