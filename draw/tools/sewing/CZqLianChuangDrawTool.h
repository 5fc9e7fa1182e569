// The chain-window tool: a drag sizes a zip window (or a clicked curve gives its length and the
// next drag its width), presses place it by any of nine handles, Ctrl and Shift leave the
// outline or the cut lines out, and the right button adds its curves as one undo step.
#pragma once

#include "ChainWindowGeometry.h"
#include "ToolEntry.h"

#include "CZqToolObject.h"
#include "ToolMessage.h"

class CZqLianChuangDrawTool : public CZqToolObject, public ToolMouseHandlers
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11139;
    static constexpr int kCutLineMode = 0x4000000;

    CZqLianChuangDrawTool();

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    int GetOpMode() const override { return kOpMode; }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    double Length() const { return m_dLength; }
    double Width() const { return m_dWidth; }
    int Anchor() const { return m_nAnchor; }
    bool IsSizing() const { return m_bSizing != 0; }
    bool IsActive() const;
    // The window as it stands.
    ChainWindow Window() const { return ChainWindowAt(m_ptAnchor, m_nAnchor, m_dLength, m_dWidth); }

private:
    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleLButtonUp(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;
    void Reset();
    // The selection the window may take its length from: the pick list and the drag list.
    int SelectionCount() const;
    const QOELEMENTINFO *SelectedEntry() const;

    int m_nClicks = 0;
    int m_nCtrlCount = 0;
    int m_nShiftCount = 0;
    int m_bOutlineOff = 0;
    int m_bCutLinesOff = 0;
    CZqPoint m_ptAnchor;
    CZqPoint m_ptPrevious;
    double m_dLength = 0.0;
    double m_dWidth = 0.0;
    int m_nAnchor = 0;
    int m_bSizing = 1;
};
