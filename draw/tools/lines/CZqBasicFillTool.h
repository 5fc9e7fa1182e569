// The basic fill: a right click fills the closed area around it with the current colour, from
// the selected curves or, with nothing selected, from the curve block under the click; once a
// colour source has armed it, a left click gives the fill under it the current colour. The
// area search and the region are FillAreas'.
#pragma once

#include "FillAreas.h"
#include "ToolEntry.h"

#include "CZqToolObject.h"
#include "FillToolSettings.h"
#include "ToolMessage.h"

class CZqBasicFillTool : public CZqToolObject, public ToolMouseHandlers, public FillToolSettings
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    int Attach(CQoBaseView *view) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    // The view's own steps: the right press fills, the left release recolours.
    void HandleRButtonDown(unsigned flags, CZqPoint point) override;
    void HandleLButtonUp(unsigned flags, CZqPoint point) override;
    // The topmost region under the point, made a plain colour fill first when it carries a
    // material; -1 when none holds the point.
    int FindRegionAt(unsigned flags, const CZqPoint &point, int &materialFlag);

    // Clears the tool's layer selection state and refreshes it (any fill engine).
    static void ResetSelection(CZqToolObject *tool);
    static bool IsFrameRegion(CZqToolObject *tool, const FillColorRegion &region);

    void SetFillColor(COLORREF colour) override { m_Fill.colour = colour; }
    void SetFillKind(int kind) override { m_Fill.kind = kind; }
    void SetColorName(const QString &name) override { m_Fill.colorName = name; }
    void SetColorNo(const QString &number) override { m_Fill.colorNo = number; }
    void SetPantoneNo(const QString &number) override { m_Fill.pantoneNo = number; }
    void ResetSelection() override { ResetSelection(this); }
    void Arm() override
    {
        m_nArmed = 1;
        m_bArmed = 1;
    }

    const FillAreas::RegionFill &Fill() const { return m_Fill; }
    int IsArmed() const { return m_nArmed; }
    int IsWaitingSecondClick() const { return m_bSecondClick; }

private:
    // The modified mark, the undo step when the layer changed, and the redraw.
    void FinishChange();

    int m_nArmed = 0;
    int m_bArmed = 0;
    RefList m_OutlineInfo;
    FillAreas::RegionFill m_Fill;
    FillAreas::BlockPick m_BlockPick;
    // Kind 2: the first right click filled and keeps the selection for the second.
    quint8 m_bSecondClick = 0;
};
