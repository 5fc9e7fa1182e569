// The free pen's rectangle and ellipse tool: a Shift-click (or a click with width and height
// typed in fields 1 and 2) fixes the first corner, the mouse drags the opposite one and a
// second click stores the shape, one undo step. The rectangle engine it holds draws and stores
// rectangles; after Ctrl it stores the ellipse inscribed in the dragged rectangle, with the
// typed axes when both are given; Z makes the shape an exact square or circle.
#pragma once

#include "CZqPenRectTool.h"
#include "CZqToolObject.h"

#include "kernel/CZqEllipse.h"

class CZqPenEllipseTool : public CZqToolObject
{
public:
    static constexpr int kOpMode = 11094;
    static constexpr int kPrompt = 61461;

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;

    bool IsEllipseMode() const { return ellipseMode != 0; }
    bool IsRegular() const { return regular != 0; }
    const CZqPenRectTool &RectEngine() const { return rectEngine; }

private:
    // Z off and the engine's square mode off: at every start and after a rectangle's click.
    void ClearRegular();
    void StoreEllipse(double w, double h);
    void DrawEllipse(QPainter *painter);

    CZqPenRectTool rectEngine;
    CZqEllipse ellipse;
    int done = 0;
    int ellipseMode = 0;
    int regular = 0;
};
