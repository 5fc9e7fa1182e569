// The pan tool: dragging with the left button keeps the grabbed drawing point under the
// cursor; a double click centres. Entered from a held press in another view, it continues
// that press and, on release, switches back to the view it was entered from.
#pragma once

#include "CZqViewRectTool.h"
#include "ToolMessage.h"

class CZqMoveTool : public CZqViewRectTool, public ToolOwnHandlers
{
public:
    int GetOpMode() const override { return 11161; }
    void HandleMessage(ToolMessage message, unsigned flags, CZqPoint point) override;

    // The grab of a press made in another view, at (x, y) in layer units.
    void SetScrollTarget(int x, int y);
    // The class name of the view to return to on release; empty: stay.
    void SetTargetName(const QString &name) { m_strTargetName = name; }
    const QString &GetTargetName() const { return m_strTargetName; }

private:
    void Grab(const CZqPoint &pt);
    // The drag's end: the mouse given back, the view drawn afresh where its scrolls were rough.
    void EndDrag();

    CZqPoint m_ptGrab, m_ptCurrent, m_ptGrabOrigin, m_ptNewOrigin;
    QString m_strTargetName;
};
