// The label boundary engine: shows the frame of the label chosen in the label information
// panel with eight handles; dragging a handle resizes the frame, dragging inside moves it, and
// the release stores the frame (smaller corner first) in the label's record as one undo step
// when it changed. A label stored without a frame shows the extent of its leader, or of its
// text's base curve when it has no leader.
#pragma once

#include "CZqToolObject.h"
#include "ToolEntry.h"
#include "ToolMessage.h"
#include "draw/resources/LabelBoundaryTool.h"

#include "kernel/CZqRect.h"

struct ZQLABEL;

class CZqLabelBoundTool : public CZqToolObject, public ToolMouseHandlers, public LabelBoundaryTool
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr COLORREF kFrameColour = 0x367d17;

    CZqLabelBoundTool();

    void SelectLabel(int index) override;
    CZqRect GetLabelRect(int index) const override;

    void Draw(QPainter *painter) override;
    // The press takes a handle or the inside of the frame, or nothing.
    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void OnMouseMove(unsigned flags, ZQPOINT point) override;
    void OnLButtonUp(unsigned flags, ZQPOINT point) override;

    int SelectedLabel() const { return m_nLabel; }
    const CZqRect &Frame() const { return m_frame; }

private:
    bool IsLabel(int index) const;
    // The extent of the label's leader, or of its text's base curve without a leader; the
    // frame as it is when that element is gone.
    void DeriveFrame(const ZQLABEL &label);

    int m_nLabel = -1;
    CZqRect m_frame;
    int m_nHold = -1;
    CZqPoint m_ptDrag;
};
