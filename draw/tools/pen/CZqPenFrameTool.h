// The free pen's repeat frame tool: Ctrl and a left press start a frame, the pointer drags its
// opposite corner (four blue sides) and the next left press lays it: the layer records the
// frame, every curve inside gets copies in the four neighbouring tiles with a repeat record,
// a curve crossing a side is cut there and its outer part wrapped inwards, and the sides and
// the outlines of the neighbouring tiles are added as assist lines, with one undo snapshot.
#pragma once

#include "CZqToolObject.h"

#include "kernel/CZqCurve.h"

#include <QList>

class CZqPenFrameTool : public CZqToolObject
{
public:
    static constexpr int kOpMode = 11209;

    int GetOpMode() const override { return kOpMode; }
    void Draw(QPainter *painter) override;
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;
    void OnLButtonDown(unsigned flags, ZQPOINT point) override;
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;

    void Cancel();
    void Commit();
    // A side: blue (0xFF0000), pen style 1, width 0.5, the two points fixed.
    static CZqCurve MakeSide(const CZqPoint &from, const CZqPoint &to);

private:
    // The commit's removal: each listed curve once, the k-th of them (ascending) at index - k.
    void RemoveCutCurves();

    CZqPoint m_p1;
    CZqPoint m_p2;
    CZqCurve m_sides[4]{{2, 0, 1.0, 0}, {2, 0, 1.0, 0}, {2, 0, 1.0, 0}, {2, 0, 1.0, 0}};
    ZQRECT m_frame{};
    QList<int> m_removal;
    int m_bDone = 0;
};
