// The endpoint move tool: the user picks curves near the ends that should move (clicks or a
// box through the view's selection tool), right-clicks to start, and drags: the first curve's
// moving end sits on the mouse, every other moving end keeps its offset to it, the inner points
// travel along and each far end stays. The release stores the curves, lets the fills on them
// follow and stores one undo step.
#pragma once

#include "CZqToolObject.h"
#include "ToolEntry.h"
#include "ToolMessage.h"

#include <QList>
#include <QStringList>

class CZqPtMoveTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11190;

    // One picked curve: its working copy, its moving end's offset from the first curve's, and
    // which end moves (1 the first point, 0 the last, -1 undecided).
    struct HeldCurve
    {
        CZqCurve curve{2, 0, 1, 0};
        CZqPoint offset;
        int end = -1;
    };

    CZqPtMoveTool();

    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }

    void BeginDragRect(unsigned flags, CZqPoint point);
    void HandleLButtonDown(unsigned flags, CZqPoint point) override { BeginDragRect(flags, point); }
    void HandleMouseMove(unsigned flags, CZqPoint point) override;
    void HandleLButtonUp(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;
    void Reset();

    const QList<HeldCurve> &HeldCurves() const { return m_held; }
    int IsActive() const { return m_bActive; }
    // The length labels of the held curves, in the program's length unit.
    QStringList LengthLabels() const;

private:
    void TakeCurves();
    // false: the gesture was abandoned.
    bool TakeCurve(const QOELEMENTINFO &info);
    bool IsStillSelected(const QOELEMENTINFO &info) const;
    void Store();
    void Abandon();

    int m_nFollow = 0;
    int m_bActive = 0;
    int m_bDragging = 0;
    QList<HeldCurve> m_held;
    QList<HeldCurve> m_picked;
    RefList m_elements;
    CZqPoint m_anchor;
};
