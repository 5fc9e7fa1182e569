// The select tool: a click picks the element under the cursor (6 pixels), a left drag draws a
// rubber-band rectangle and selects by it (cut pieces of dragged groups included), Delete or
// Backspace deletes the selection with an undo snapshot and Escape clears it. The views call
// its mouse handlers directly with snapped layer points.
#pragma once

#include "CZqToolObject.h"

#include "kernel/CZqRect.h"

class CZqSelectTool : public CZqToolObject
{
public:
    CZqSelectTool();

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kSelectOpMode; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    void SetDragPoints(unsigned flags, CZqPoint point);
    void OnMouseMove(unsigned flags, CZqPoint point);
    void OnLButtonUp(unsigned flags, CZqPoint point);
    void HandleRButtonDown(unsigned flags, CZqPoint point);

    const CZqRect &GetRubberRect() const { return m_rubberRect; }

private:
    void PromptFreePenHint();

    int m_bFreshSelection = 0;
    CZqPoint m_ptAnchor;
    CZqPoint m_ptCurrent;
    CZqRect m_rubberRect{0, 1.0, 0};
};
