// Free functions on points and lines. Angles are degrees unless a name says otherwise; y
// points down as stored. A negative tolerance asks for the kernel default.
#pragma once

#include "CZqPoint.h"
#include "ZqTypes.h"

double GetDistanceP2P(const CZqPoint &p, const CZqPoint &q);
// Equal when x and y each differ by at most tol (default: the point equality 0.1).
int Is2PtEqual(const CZqPoint &p, const CZqPoint &q, double tol);
// The slope dy/dx of pq; 1e20 when vertical (coincident points included).
double GetK(const CZqPoint &p, const CZqPoint &q);
// The slope of the normal: -1/k, with 1e20 and 0 exchanged.
double GetNormK(double k);
// (B - A) x (P - A): positive on one side of A->B, 0 on its line, negative on the other.
double isLeft(const CZqPoint &a, const CZqPoint &b, const CZqPoint &p);
// Unsigned angle of b - a to +x in [0, 180]; second receives its angle to +y.
double GetAngle(const CZqPoint &a, const CZqPoint &b, double &second);
// Direction of q seen from p in [0, 360) (mode is not used); 0 for coincident points.
double GetHorAngle(const CZqPoint &p, const CZqPoint &q, int mode);
// Unsigned angle between c->q and c->l in radians; 0 when either is a zero vector.
double AfxGetAngleByVector(const CZqPoint &c, const CZqPoint &q, const CZqPoint &l);
// Foot of the perpendicular from p on the line AB (A itself when A and B coincide).
CZqPoint GetCrossPoint(const CZqPoint &p, const CZqPoint &a, const CZqPoint &b);
// Crossing of the two infinite lines; no point when they are parallel or one has no length.
CZqPoint GetCrossPt(const ZQLINE &l1, const ZQLINE &l2);
// Crossing of the lines through p1 with slope k1 and p2 with slope k2 (1e20 = vertical).
CZqPoint GetLine2LineCroByPtAndK(const CZqPoint &p1, double k1, const CZqPoint &p2, double k2);
// Distance from p to the infinite line (to its point when it has no length).
double GetDistanceP2L(const CZqPoint &p, const ZQLINE &line);
// On the segment ab within tol.
int PtIsOnLine(const CZqPoint &p, const CZqPoint &a, const CZqPoint &b, double tol);
CZqPoint GetMinCoorVal(const CZqPoint &p, const CZqPoint &q);
CZqPoint GetMaxCoorVal(const CZqPoint &p, const CZqPoint &q);
// Inside the box of two corners in any order, borders included.
int PtInRect(const CZqPoint &pt, const CZqPoint &corner2, const CZqPoint &corner1);
