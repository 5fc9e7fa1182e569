/*
 * Works out one timer tick from its arguments alone, so the caller has to keep the returned state,
 * move the window to top and stop the timer when told. It reads and clears hoverSeen but does not
 * set it to true.
 */
#include "PaletteDocking.h"

namespace PaletteDocking {

Step TimerStep(const State &state, const QRect &window, const QPoint &cursor)
{
    Step step{state, window.top(), false};
    const bool inside = window.contains(cursor);
    if (!state.hidden) {
        if (state.hoverSeen && !inside && window.top() < DockedBelow) {
            // A palette 60 high gets top -50, which leaves its last 10 rows on screen.
            step.top = StripHeight - window.height();
            step.state = {true, false};
            step.stopTimer = true;
        }
    } else if (inside) {
        step.top = 0;
        step.state.hidden = false;
        step.stopTimer = true;
    }
    return step;
}

} // namespace PaletteDocking
