// The bartack: a zigzag across a short straight line whose size follows the line's length, and
// the constraint of the line's rubber end. Pure, for the tool and the tests.
#pragma once

#include "kernel/CZqCurve.h"
#include "kernel/CZqPoint.h"

// Constraint modes of the rubber end: the Ctrl presses modulo 4.
enum BartackConstraint
{
    BartackFree = 0,
    BartackHorizontal = 1,
    BartackVertical = 2,
    BartackDiagonal = 3,
};

// The end of the line from begin towards the pointer at rubber: level with begin, upright
// above or below it, or on the diagonal nearest the pointer at the line's length. Where the
// mode gives no direction (the pointer straight above begin in mode 1 and 3, level with it in
// mode 2) the end is the pointer.
CZqPoint ConstrainBartackEnd(const CZqPoint &begin, const CZqPoint &rubber, int mode);

// The bartack across the two-point line: vertices at every second step of 4 % of the length,
// alternately 4 % of the length on either side. Empty unless the line has two points and a
// length.
CZqCurve BuildBartack(const CZqCurve &line);
