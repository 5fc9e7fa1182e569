// The kernel point: coordinates and the drawing members of a point mark.
#pragma once

#include "ZqConstants.h"
#include "ZqTypes.h"

#include <QPoint>
#include <QPointF>
#include <QtGlobal>

class QPainter;

// The rounding of screen values: plus 0.5, cut toward zero (so -0.7 gives 0, 2.5 gives 3);
// clamped to the int range, NaN gives 0.
int RoundHalfUp(double value);

// QPoint stands where the original used the framework's integer points (CPoint, POINT).
class CZqPoint
{
public:
    double x = ZqConst::kNoPoint;
    double y = ZqConst::kNoPoint;
    double z = ZqConst::kNoPoint;
    int drawType = 2;
    COLORREF color = 255;
    double drawSize = 2.0;

    CZqPoint() = default;
    CZqPoint(double px, double py, double pz) : x(px), y(py), z(pz) {}
    CZqPoint(const CZqPoint &p) = default;
    CZqPoint(const QPoint &p) : x(p.x()), y(p.y()), z(0.0) {}
    CZqPoint(const ZQPOINT &p) : x(p.x), y(p.y), z(p.z) {}

    // Assignment never carries z over: it becomes 0.
    CZqPoint operator=(const CZqPoint &p)
    {
        x = p.x;
        y = p.y;
        z = 0.0;
        drawType = p.drawType;
        color = p.color;
        drawSize = p.drawSize;
        return *this;
    }
    CZqPoint operator=(const QPoint &p)
    {
        x = p.x();
        y = p.y();
        z = 0.0;
        return *this;
    }
    CZqPoint operator=(const ZQPOINT &p)
    {
        x = p.x;
        y = p.y;
        z = 0.0;
        return *this;
    }

    CZqPoint operator*(double f) const { return CZqPoint(x * f, y * f, z * f); }
    CZqPoint operator/(double f) const { return CZqPoint(x / f, y / f, z / f); }
    CZqPoint operator+(const CZqPoint &p) const { return CZqPoint(x + p.x, y + p.y, z + p.z); }
    CZqPoint operator-(const CZqPoint &p) const { return CZqPoint(x - p.x, y - p.y, z - p.z); }
    CZqPoint operator-() const { return CZqPoint(-x, -y, -z); }
    CZqPoint operator+=(const CZqPoint &p)
    {
        x += p.x;
        y += p.y;
        z += p.z;
        return *this;
    }
    CZqPoint operator-=(const CZqPoint &p)
    {
        x -= p.x;
        y -= p.y;
        z -= p.z;
        return *this;
    }

    // Equal within 0.1 on every axis; exactly 0.1 apart is unequal.
    int operator==(const CZqPoint &p) const;
    // Exact: not the negation of ==.
    int operator!=(const CZqPoint &p) const { return (x != p.x || y != p.y || z != p.z) ? 1 : 0; }

    // Each coordinate plus 0.5, cut toward zero.
    operator QPoint() const;
    operator ZQPOINT() const { return ZQPOINT{x, y, z}; }

    double GetX() const { return x; }
    double GetY() const { return y; }
    double GetZ() const { return z; }
    void SetX(double v) { x = v; }
    void SetY(double v) { y = v; }
    void SetZ(double v) { z = v; }
    void SetXYZ(double px, double py, double pz)
    {
        x = px;
        y = py;
        z = pz;
    }

    // No point: x or y at or beyond 1e20 (z is not looked at).
    int IsInfPt() const;
    // Makes this the no-point value (x, y and z 1e20).
    void Clear();
    void SetDrawType(int type, COLORREF colour, double size);
    // Draws the point mark of this point's draw type, colour and size (size scales the mark).
    void Draw(QPainter *painter, double size) const;
    // Turns about centre by angle degrees (y down, as stored).
    void Rotate(const CZqPoint &centre, double angle);
    void Transfer(const CZqPoint &offset);
    void Scale(const CZqPoint &centre, double factor);
    // Length of (x, y).
    double Abs() const;
    // Integer point for drawing calls (rounded as the QPoint conversion).
    QPoint C2C() const;
    // Painter point.
    QPointF C2S() const { return QPointF(x, y); }
};

// Vertices move as bytes inside lists, so an insert keeps every z.
Q_DECLARE_TYPEINFO(CZqPoint, Q_RELOCATABLE_TYPE);

CZqPoint ZQPt2CZqPt(const ZQPOINT &p);
