// The circular array: a right click takes the drag selection's curves, a left click sets the
// centre and opens the dialog of the count or the step angle; the turned copies follow every
// change as a preview, OK adds them (and the centre as a sign point) as one undo step, Cancel
// adds nothing.
#pragma once

#include "CircularArrayGeometry.h"
#include "ToolEntry.h"

#include "CZqToolObject.h"
#include "ToolMessage.h"

#include <QList>

class CZqHuaWeiTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11189;

    CZqHuaWeiTool();

    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }

    // Count, angle and centre back to none, no sources, no copies, not ready.
    void Clear();
    // The copies again from the sources, the count, the angle and the centre; a count other
    // than 0 writes its step into the angle.
    void RebuildCircularArray();

    bool IsReady() const { return m_bReady; }
    const QList<CZqCurve> &Sources() const { return m_sources; }
    const QList<CZqCurve> &Copies() const { return m_copies; }
    const CZqPoint &Centre() const { return m_centre; }

    // The dialog writes them.
    int m_nCount = 0;
    double m_dAngle = 0.0;

private:
    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;
    // The copies and the centre into the drawing; false when there are none.
    bool AddCopies();

    bool m_bReady = false;
    QList<CZqCurve> m_sources;
    QList<CZqCurve> m_copies;
    CZqPoint m_centre;
};
