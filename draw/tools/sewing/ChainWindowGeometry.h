// The zip (chain) window: an axis-aligned outline of length a (along x) and width b (along y)
// with its cut lines, placed so that one of nine handles lies at the anchor point. Pure, for
// the tool's preview, its build and the tests.
#pragma once

#include "kernel/CZqCurve.h"
#include "kernel/CZqPoint.h"

#include <QList>

struct ChainWindow
{
    // K0 the corner the window is built from, K1 = K0 + (a, 0), K4 = K0 + (0, b),
    // K5 = K0 + (a, b); K2 and K3 the ends of the centre line.
    CZqPoint k[6];
    // The handles in anchor order: K0, middle of K0-K1, K1, middle of K0-K4, centre, middle of
    // K1-K5, K4, middle of K4-K5, K5.
    CZqPoint handles[9];
};

// The window of size a x b whose handle anchor lies at p.
ChainWindow ChainWindowAt(const CZqPoint &p, int anchor, double a, double b);
// The last handle within radius of p (in handle order), or current when none is.
int ChainWindowAnchorNear(const ChainWindow &window, const CZqPoint &p, double radius, int current);
// The two-point curves of the window as the build adds them: the four sides unless outline is
// false, then the five cut lines unless cutLines is false.
QList<CZqCurve> ChainWindowCurves(const ChainWindow &window, double a, double b, bool outline, bool cutLines);
