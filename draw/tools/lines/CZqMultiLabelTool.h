// The two-point marker: the first click marks a (A), the second b (B), the third places the
// label (C). The third click stores the curve A-C-B in the layer, hands the label engine it holds
// the base line A-B and the three points and opens the text input dialog with the owners of
// the labels around A; the marks are then forgotten, whether a dialog opened or one was open
// already. A right click forgets the marks and edits the text of the first label around it.
#pragma once

#include "CZqLabelMarkerBase.h"
#include "CZqLabelTool.h"
#include "ToolEntry.h"

class CZqMultiLabelTool : public CZqLabelMarkerBase
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    CZqMultiLabelTool();

    int Attach(CQoBaseView *view) override;
    void Draw(QPainter *painter) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void HandleLButtonDown(unsigned flags, CZqPoint point) override;
    void HandleMouseMove(unsigned flags, CZqPoint point) override;
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;

    void TrackPoint(unsigned flags, const CZqPoint &point) override { HandleMouseMove(flags, point); }
    void ResetMarks() override;
    LabelTool *MemberLabel() override { return &m_label; }
    CZqLabelTool &Label() { return m_label; }

private:
    void PlaceLabel();

    CZqPoint m_ptLabel;
    CZqPoint m_ptCursor;
    CZqLabelTool m_label;
};
