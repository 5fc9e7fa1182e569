// The rectangle engine the pen's rectangle and ellipse tool holds and drives (it is never
// current itself): a first corner, a dragged opposite corner, the four sides with their
// lengths while the mouse moves, a typed width and height, and on the second click the
// rectangle stored as four two-point curves, one undo step.
#pragma once

#include "CZqToolObject.h"
#include "ShapeGeometry.h"

class CZqPenRectTool : public CZqToolObject
{
public:
    static constexpr int kOpMode = 11105;

    int GetOpMode() const override { return kOpMode; }
    void Draw(QPainter *painter) override;
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned, ZQPOINT) override { started = 0; }

    // Places the opposite corner at a typed size (fit: the longer along the drag's longer
    // side); 0 when w or h is 0.
    int SetSize(double w, double h, int fit);
    void Reset();
    // Square mode on (1) or off (0).
    void Update(int square) { squareMode = square; }
    CZqPoint GetCorner1() const { return corner1; }
    // The opposite corner of the current mode.
    CZqPoint GetCorner3() const;
    PenGeometry::RectangleCorners Corners() const;

private:
    void StoreSides();

    int started = 0;
    int squareMode = 0;
    CZqPoint corner1;
    CZqPoint corner3;
};
