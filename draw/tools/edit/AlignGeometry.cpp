/*
 * Takes the turn from the arctangent of the chord's slope, after near vertical and near horizontal
 * chords are answered directly, so the division is reached only with a nonzero run.
 */
#include "AlignGeometry.h"

#include <cmath>

std::optional<double> AlignTurn(const CZqPoint &s, const CZqPoint &e, bool level, bool halfTurn)
{
    double turn = 0.0;
    if (std::fabs(s.x - e.x) < 0.01 && s.y != e.y) {
        turn = level ? 90.0 : 0.0;
    } else if (std::fabs(s.y - e.y) < 0.01 && s.x != e.x) {
        turn = level ? 0.0 : 90.0;
    } else {
        if (s.x == e.x && s.y == e.y)
            return std::nullopt;
        // From (0, 0) to (100, 100) theta is 45 degrees: upright gives 45, level 180 - 45 = 135.
        const double theta = std::atan((e.y - s.y) / (e.x - s.x));
        if (!level)
            turn = 90.0 - theta * 57.295780490442965;
        else if (theta >= 0.0)
            turn = (1.0 - theta * 0.31830989161357204) * 180.0;
        else
            turn = theta * -57.295780490442965;
    }
    if (halfTurn)
        turn -= 180.0;
    return turn;
}
